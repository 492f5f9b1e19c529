// The VAT calculation on fixture VAT sources: the lines made from the sources of a period, the
// return figures, the booking values and the posting of "PDV", and the register's refusals of a
// calculation posted meanwhile.
#include "core/modOpsti.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "data/Upisnik.h"
#include "ledger/pdv/F_Obracun_PDV_Lista.h"
#include "ledger/pdv/clsObracunPDV.h"
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "masterdata/klasifikacija/clsPorez.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/RecordSetModel.h"

#include <QTableView>
#include <cmath>

using namespace zorel;

namespace {

// The year is fixed at 2026, and a call without an hour gives midnight. The period bounds are such
// midnights, while hour 23 places a document late on its day.
QDateTime danObracunPDV(int m, int d, int h = 0) {
    return QDateTime(QDate(2026, m, d), QTime(h, 0));
}

// Fixture documents of four sources in one table: code, date, rate, base, tax.
class ObracunPDVDb : public test::BazaTest {
  protected:
    // The firm is set to 1 because documents and calculations below belong to it unless told
    // otherwise. Test_PDV is made by the test itself, so the sources can be registered over plain
    // rows instead of real invoices.
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        Shema::izvrsiDdl(
            db(), QStringLiteral(
                      "CREATE TABLE Test_PDV (Kod VARCHAR(10), Kom_Id INTEGER, Datum DATETIME, "
                      "Por_Id INTEGER, Osnovica DOUBLE PRECISION, Porez DOUBLE PRECISION);"));
        Sql::zaboraviKatalog();
        opsta = stopa("20", 20, "");
        posebna = stopa("10", 10, "");
        izvoz = stopa("00", 0, "001");
        using V = clsPorez::VrstaPDV;
        // The second member is the kind of tax under which a code's sums count. TIR and TMP are
        // both output, so two codes share one kind and still have to keep separate lines.
        for (const auto& [kod, vrsta] : {std::pair{"TIR", V::Izlazni}, std::pair{"TUR", V::Ulazni},
                                         std::pair{"TUV", V::Uvoz}, std::pair{"TMP", V::Izlazni}}) {
            Zamene zamene;
            // The callback holds the code by value, as the loop variable is gone when the
            // calculation runs, and holds the fixture through this. The registration outlives the
            // loop, so TearDown has to remove it before the fixture is destroyed.
            clsPorez::registrujPDV(
                QLatin1String(kod),
                {vrsta, [this, k = QString::fromLatin1(kod)](const QSqlDatabase& b, int komId,
                                                             const QDateTime& od,
                                                             const QDateTime& doDatuma) {
                     // Keeps the bounds of the last call, so a test can check the period handed to
                     // the sources and not only the sums it led to.
                     granice = {od, doDatuma};
                     // The period is half open: a document at the lower bound counts, one at the
                     // upper bound does not. Grouping by rate gives one row per rate in use, so a
                     // code without documents gives no row, while a document of zero amounts still
                     // gives a row of zeros.
                     return Sql::upit(
                         b,
                         QStringLiteral("SELECT Por_Id, SUM(Osnovica) AS Osnovica, "
                                        "SUM(Porez) AS Iznos FROM Test_PDV WHERE Kod = :k "
                                        "AND Kom_Id = :f AND Datum >= :od AND Datum < :do "
                                        "GROUP BY Por_Id"),
                         {{QStringLiteral("k"), k},
                          {QStringLiteral("f"), komId},
                          {QStringLiteral("od"), od},
                          {QStringLiteral("do"), doDatuma}});
                 }});
        }
    }
    // The hook is disarmed here as well, since an exception leaving a test would skip the line
    // there that does it. This and the removal of the callbacks come before the base class takes
    // the database down.
    void TearDown() override {
        for (const char* k : {"TIR", "TUR", "TUV", "TMP"}) clsPorez::odjaviPDV(QLatin1String(k));
        TestKuka::postavi(0);
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }

    // Returns the new Por_Id, which documents and expected values use instead of a literal id. The
    // code doubles as the description. Only the 0% rate gets the position "001", and its base is
    // later expected in T001 of the return.
    int stopa(const char* sifra, double s, const char* pozicija) {
        return Sql::skalar(
                   db(),
                   QStringLiteral(
                       "INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis, Por_PDV, Por_Pozicija) "
                       "VALUES (:s, :st, :s, -1, :p) RETURNING Por_Id"),
                   {{QStringLiteral("s"), QLatin1String(sifra)},
                    {QStringLiteral("st"), s},
                    {QStringLiteral("p"), QLatin1String(pozicija)}})
            .toInt();
    }
    // The INSERT names no columns, so the values must stay in the order of the CREATE TABLE in
    // SetUp: code, firm, date, rate, base, tax.
    void dokument(const char* kod, const QDateTime& datum, int porId, double osnovica, double porez,
                  int firma = 1) {
        Sql::izvrsi(db(), QStringLiteral("INSERT INTO Test_PDV VALUES (:k, :f, :d, :p, :o, :z)"),
                    {{QStringLiteral("k"), QLatin1String(kod)},
                     {QStringLiteral("f"), firma},
                     {QStringLiteral("d"), datum},
                     {QStringLiteral("p"), porId},
                     {QStringLiteral("o"), osnovica},
                     {QStringLiteral("z"), porez}});
    }
    // The number is padded to four digits, so 1 gives "0001/26". The last day is passed as
    // midnight of 31 March, and the class has to extend it to take in that whole day. 10 April
    // lies outside the period on purpose: it is the calculation date that the voucher must carry.
    int obracun(int rbr = 1) {
        return cls.Dodaj(rbr, QStringLiteral("%1/26").arg(rbr, 4, 10, QLatin1Char('0')),
                         danObracunPDV(3, 1), danObracunPDV(3, 31), danObracunPDV(4, 10),
                         QStringLiteral("Mart"));
    }
    // The calculation's lines as "code|element|base|tax".
    QStringList linije(int zopId) {
        cls.IzlistajStavke(zopId);
        QStringList l;
        // The element text contains a percent sign, as in "POREZ 10%", but a "|" follows it, so
        // the later arg calls do not take it for a placeholder. Whole amounts print without
        // decimals, 1500.0 as "1500".
        for (RecordSet s = cls.rsSlista.Clone(); !s.Eof(); s.MoveNext())
            l << QStringLiteral("%1|%2|%3|%4")
                     .arg(s.value(QStringLiteral("Sop_Dokument")).toString(),
                          s.value(QStringLiteral("Sop_Element")).toString())
                     .arg(s.value(QStringLiteral("Sop_Osnovica")).toDouble())
                     .arg(s.value(QStringLiteral("Sop_Porez")).toDouble());
        return l;
    }
    // Loads the header anew on each call, so a sum read after the lines are remade is the stored
    // one and not left from an earlier read.
    double zaglavlje(int zopId, const char* polje) {
        cls.Vidi(zopId);
        return cls.rsZJedno.value(QLatin1String(polje)).toDouble();
    }
    // Writes the flag straight into the table, past the class and any open form. A list that is
    // already loaded therefore still shows the calculation as not posted.
    void proknjizi(int zopId) {
        Sql::izvrsi(
            db(),
            QStringLiteral("UPDATE Zag_Obr_PDV SET Zop_Proknjizeno_Fin = -1 WHERE Zop_Id = :i"),
            {{QStringLiteral("i"), zopId}});
    }

    // A month of documents: both rates, an exempt supply, input, import, and documents just
    // outside the period and of another firm that must not count.
    void mesec() {
        dokument("TIR", danObracunPDV(3, 1), opsta, 1000, 200);
        // 23:00 on the last day is still before midnight of 1 April, so it counts: 1000 + 500
        // gives the base 1500 and 200 + 100 the tax 300 at 20%.
        dokument("TIR", danObracunPDV(3, 31, 23), opsta, 500, 100);
        dokument("TIR", danObracunPDV(3, 15), posebna, 300, 30);
        dokument("TIR", danObracunPDV(3, 16), izvoz, 700, 0);
        // The next three must be left out, each for one reason: exactly on the upper bound, an
        // hour before the lower one, and firm 2. Their 9000 is far above the other amounts, so a
        // single one let in changes the sums plainly.
        dokument("TIR", danObracunPDV(4, 1), opsta, 9000, 1800);
        dokument("TIR", danObracunPDV(2, 28, 23), opsta, 9000, 1800);
        dokument("TIR", danObracunPDV(3, 10), opsta, 9000, 1800, 2);
        dokument("TUR", danObracunPDV(3, 5), opsta, 400, 80);
        dokument("TUR", danObracunPDV(3, 6), posebna, 100, 10);
        dokument("TUV", danObracunPDV(3, 7), opsta, 250, 50);
        // A document with no amounts still makes a line "0|0" for its code and rate. It checks
        // that such a line is stored, since it is the register that hides it.
        dokument("TMP", danObracunPDV(3, 8), posebna, 0, 0);
    }

    test::TestRukovalac poruke;
    clsObracunPDV cls;
    int opsta = 0, posebna = 0, izvoz = 0;
    std::pair<QDateTime, QDateTime> granice;
};

// Lines per code and rate from the period's documents of the firm (whole days, the last one
// included), sums in the header, the return by the rates as Porezi holds them; making the lines
// again replaces them.
TEST_F(ObracunPDVDb, StavkeIPrijava) {
    test::dodajFirmu(db(), 2);
    mesec();
    const int zop = obracun();
    ASSERT_GT(zop, 0);
    ASSERT_TRUE(cls.NapraviStavke(zop));
    EXPECT_EQ(granice.first, danObracunPDV(3, 1));
    // The period ends on 31 March, yet the sources get 1 April, because they compare with "less
    // than".
    EXPECT_EQ(granice.second, danObracunPDV(4, 1));
    // The order is part of the check: by code, then by element. Output codes take the name
    // OBRACUNATI, input and import both take PRETHODNI.
    const QStringList ocekivano{
        "TIR|PDV - OBRACUNATI POREZ 0%|700|0",     "TIR|PDV - OBRACUNATI POREZ 10%|300|30",
        "TIR|PDV - OBRACUNATI POREZ 20%|1500|300", "TMP|PDV - OBRACUNATI POREZ 10%|0|0",
        "TUR|PDV - PRETHODNI POREZ 10%|100|10",    "TUR|PDV - PRETHODNI POREZ 20%|400|80",
        "TUV|PDV - PRETHODNI POREZ 20%|250|50"};
    EXPECT_EQ(linije(zop), ocekivano);
    // Output is 0 + 30 + 300 + 0 = 330. Input is 10 + 80 + 50 = 140, so the tax on import counts
    // as input tax.
    EXPECT_DOUBLE_EQ(zaglavlje(zop, "Izlazni_Porez"), 330);
    EXPECT_DOUBLE_EQ(zaglavlje(zop, "Ulazni_Porez"), 140);

    // The new document falls into the existing TIR group at 20%, so remaking the lines must keep
    // their number and only raise the output tax from 330 to 350. Lines added to the old ones
    // would double the count.
    dokument("TIR", danObracunPDV(3, 20), opsta, 100, 20);
    ASSERT_TRUE(cls.NapraviStavke(zop));
    EXPECT_EQ(linije(zop).size(), ocekivano.size());
    EXPECT_DOUBLE_EQ(zaglavlje(zop, "Izlazni_Porez"), 350);

    ASSERT_TRUE(cls.NapuniPrijavu(zop));
    // T003 holds 1000 + 500 + 100 = 1600, so the return is filled from the remade lines. T008
    // joins both rates of TUR, 400 + 100 = 500 with tax 80 + 10 = 90, while the import of 250
    // stands apart in T006.
    const std::pair<const char*, double> prijava[] = {
        {"T001", 700}, {"T002", 0},     {"T003", 1600}, {"T003PDV", 320},
        {"T004", 300}, {"T004PDV", 30}, {"T006", 250},  {"T006PDV", 50},
        {"T007", 0},   {"T007PDV", 0},  {"T008", 500},  {"T008PDV", 90}};
    for (const auto& [polje, iznos] : prijava)
        EXPECT_DOUBLE_EQ(cls.rsPrijava.value(QLatin1String(polje)).toDouble(), iznos) << polje;
    EXPECT_TRUE(poruke.poruke.empty());
}

// Making the lines is whole or nothing: a failure at any call leaves the earlier lines.
TEST_F(ObracunPDVDb, PravljenjeCeloIliNista) {
    mesec();
    const int zop = obracun();
    ASSERT_TRUE(cls.NapraviStavke(zop));
    const QStringList pre = linije(zop);
    // Added after the first run, so the stored lines are now out of date. A run that gets through
    // must change them, and one that replaces only some of them shows in the fingerprint.
    dokument("TUR", danObracunPDV(3, 9), opsta, 1000, 200);
    const QString otisak = test::otisakTabela(db(), {QStringLiteral("Stv_Obr_PDV")});
    int n = 1;
    // Each pass moves the failure one call further. The first pass that succeeds has n beyond the
    // last call made, so every earlier point of failure has been tried. The limit of 50 ends the
    // loop if success never comes.
    for (;; ++n) {
        TestKuka::resetuj();
        TestKuka::postavi(n);
        const bool ok = cls.NapraviStavke(zop);
        // Disarmed before the table is read, so the check's own calls run without a planned
        // failure.
        TestKuka::postavi(0);
        if (ok) break;
        ASSERT_EQ(test::otisakTabela(db(), {QStringLiteral("Stv_Obr_PDV")}), otisak) << n;
        ASSERT_LT(n, 50);
    }
    // Without this the test would also pass if the hook never fired and the first run simply
    // succeeded.
    EXPECT_GT(n, 1);
    // TUR at 20% has to go from 400 to 1400, which proves that the final run really rewrote the
    // lines.
    EXPECT_NE(linije(zop), pre);
}

// The booking values of "PDV" and the posting through the engine with the calculation's own
// scheme: input and output tax per rate, their difference; the voucher dated with the
// calculation date.
TEST_F(ObracunPDVDb, KnjizneVrednostiIKnjizenje) {
    mesec();
    const int zop = obracun();
    ASSERT_TRUE(cls.NapraviStavke(zop));

    DBAccess dba;
    RecordSet v = dba.RunSPReturnRS(
        QStringLiteral("s_Dokument_PDV_Knjizni_Elementi_Vrednosti_Lista"),
        {modOpsti::NapraviParametar(QStringLiteral("@DokOznaka"), AdoTip::adVarChar, 10,
                                    QStringLiteral("PDV")),
         modOpsti::NapraviParametar(QStringLiteral("@Id"), AdoTip::adInteger, 4, zop)});
    QStringList vrednosti;
    for (; !v.Eof(); v.MoveNext())
        vrednosti << QStringLiteral("%1|%2|%3")
                         .arg(v.value(QStringLiteral("Element")).toString())
                         .arg(v.value(QStringLiteral("Vrednost")).toDouble())
                         .arg(v.value(QStringLiteral("Por_Id")).toInt());
    const auto red = [](const char* e, double iznos, int por) {
        return QStringLiteral("%1|%2|%3").arg(QLatin1String(e)).arg(iznos).arg(por);
    };
    // Values are joined per rate across the codes: input at 20% is 80 from TUR plus 50 from TUV,
    // 130. The difference is 330 - 140 = 190 and belongs to no rate, so its Por_Id is 0.
    EXPECT_EQ(
        vrednosti,
        (QStringList{
            red("PDV - OBRACUNATI POREZ", 300, opsta), red("PDV - OBRACUNATI POREZ", 30, posebna),
            red("PDV - OBRACUNATI POREZ", 0, izvoz), red("PDV - PRETHODNI POREZ", 130, opsta),
            red("PDV - PRETHODNI POREZ", 10, posebna), red("PDV - RAZLIKA", 190, 0)}));

    // The scheme of "PDV": input tax debit, output tax credit, the difference debit.
    const int dokPdv =
        Sql::skalar(db(), QStringLiteral("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'PDV'"))
            .toInt();
    const auto konto = [&](const char* broj) {
        return Sql::skalar(
                   db(),
                   QStringLiteral(
                       "INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) VALUES (1, :b, :b) "
                       "RETURNING Kon_Id"),
                   {{QStringLiteral("b"), QLatin1String(broj)}})
            .toInt();
    };
    // The elements of "PDV" are looked up and not inserted, so the names used in the scheme below
    // must match those in the database exactly.
    const auto element = [&](const char* ime) {
        return Sql::skalar(
                   db(),
                   QStringLiteral(
                       "SELECT Ke_Id FROM Knjizni_Elementi WHERE Dok_Id = :d AND Ke_Naziv = :n"),
                   {{QStringLiteral("d"), dokPdv}, {QStringLiteral("n"), QLatin1String(ime)}})
            .toInt();
    };
    clsShemeKnjizenja shema;
    const int zh = shema.Dodaj(dokPdv);
    ASSERT_GT(zh, 0);
    // The sides are chosen so that the voucher balances: debit 140 + 190 equals credit 330. Each
    // line is either debit or credit, with the second flag set as the opposite of the first.
    for (const auto& [broj, el, duguje] : {std::tuple{"2700", "PDV - PRETHODNI POREZ", true},
                                           std::tuple{"4700", "PDV - OBRACUNATI POREZ", false},
                                           std::tuple{"4790", "PDV - RAZLIKA", true}}) {
        clsShemeKnjizenja::Stavka s;
        s.Kon_Id = konto(broj);
        s.Ke_Id = element(el);
        s.Sh_Dugovna = duguje;
        s.Sh_Potrazna = !duguje;
        ASSERT_GT(shema.DodajStavku(zh, s), 0);
    }

    test::ModalniOdgovori modalni;
    F_Obracun_PDV_Lista f;
    f.Show();
    f.KnjizenjeUFinansijsko();
    // The voucher is found by the calculation's id, and exactly one must exist. The columns are
    // read by position below, so their order in the SELECT matters.
    const RecordSet nalog = Sql::upit(
        db(), QStringLiteral("SELECT Zkn_Id, Zkn_Dat_Dok FROM Zag_Kn WHERE Dok_Ident = :z"),
        {{QStringLiteral("z"), zop}});
    ASSERT_EQ(nalog.RecordCount(), 1);
    // This is the third date given in obracun, not the end of the period, 31 March.
    EXPECT_EQ(nalog.value(1).toDateTime().date(), QDate(2026, 4, 10));
    const RecordSet stavke = Sql::upit(
        db(),
        QStringLiteral(
            "SELECT k.Kon_Konto, s.Skn_Duguje, s.Skn_Potrazuje FROM Stv_Kn s JOIN Konta k ON "
            "k.Kon_Id = s.Kon_Id WHERE s.Zkn_Id = :n ORDER BY k.Kon_Konto"),
        {{QStringLiteral("n"), nalog.value(0)}});
    QStringList knjizeno;
    for (RecordSet s = stavke.Clone(); !s.Eof(); s.MoveNext())
        knjizeno << QStringLiteral("%1 %2 %3")
                        .arg(s.value(0).toString())
                        .arg(s.value(1).toDouble())
                        .arg(s.value(2).toDouble());
    // The scheme lines name no rate, so the rates add up on one account: 130 + 10 = 140 on 2700
    // and 300 + 30 + 0 = 330 on 4700.
    EXPECT_EQ(knjizeno, (QStringList{"2700 140 0", "4700 0 330", "4790 190 0"}));
    EXPECT_NE(f.vrednost(QStringLiteral("Zop_Proknjizeno_Fin")).toInt(), 0);
    // The posting offers to open the new voucher.
    ASSERT_FALSE(poruke.poruke.empty());
    EXPECT_EQ(poruke.poruke.back().tekst, "@elite li otvoriti novi knji`ni nalog ?");

    // Posted: a second posting is refused with the warning, unposting clears the flag.
    poruke.poruke.clear();
    // The messages were cleared just before, so the count of one belongs to this call alone.
    f.KnjizenjeUFinansijsko();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, "Dokument je ve} proknji`en");
    f.RasknjizavanjeIzFinansijskog();
    EXPECT_EQ(f.vrednost(QStringLiteral("Zop_Proknjizeno_Fin")).toInt(), 0);
    // Unposting must remove the voucher itself, not just reset the flag on the calculation.
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Zag_Kn")).toInt(), 0);
}

// The register: the tax to pay is negative when the input tax is larger; lines of base and tax 0
// are not shown; a calculation posted since the list was loaded refuses change, delete, deleting
// a line, making lines and a second posting, and the class members give the real result.
TEST_F(ObracunPDVDb, RegistarIProknjizenMeduvremenu) {
    // Output 20 less input 100 gives the -80 expected in the register. The zero TMP document makes
    // the third stored line, the one the register leaves out of its two.
    dokument("TIR", danObracunPDV(3, 3), opsta, 100, 20);
    dokument("TUR", danObracunPDV(3, 4), opsta, 500, 100);
    dokument("TMP", danObracunPDV(3, 5), posebna, 0, 0);
    const int zop = obracun();
    ASSERT_TRUE(cls.NapraviStavke(zop));

    test::ModalniOdgovori modalni;
    F_Obracun_PDV_Lista f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    EXPECT_DOUBLE_EQ(f.vrednost(QStringLiteral("Porez")).toDouble(), -80);
    EXPECT_EQ(f.rsStavke().RecordCount(), 2);
    EXPECT_EQ(Sql::skalar(db(), QStringLiteral("SELECT COUNT(*) FROM Stv_Obr_PDV")).toInt(), 3);

    // Comes after f.Show, so the form works from a row that still looks open. The refusals below
    // have to come from the current state in the database.
    proknjizi(zop);
    // Taken after the flag is set, so the flag itself is no difference, and compared only at the
    // end. One comparison thus covers the form's commands and the class calls together.
    const QString otisak =
        test::otisakTabela(db(), {QStringLiteral("Zag_Obr_PDV"), QStringLiteral("Stv_Obr_PDV")});
    struct Komanda {
        const char* opis;
        std::function<void()> pokreni;
        const char* poruka;
    };
    const Komanda komande[] = {
        {"izmena", [&] { f.Komanda(QStringLiteral("Izmeni")); }, "Dokument je proknji`en"},
        {"brisanje", [&] { f.Komanda(QStringLiteral("Brisi")); }, "Dokument je proknji`en"},
        {"brisanje stavke", [&] { f.cmdBrisiStavku_Click(); }, "Obracun PDV je proknji`eno"},
        {"pravljenje stavki", [&] { f.PravljenjeStavki(); }, "Dokument je proknji`en"},
        {"knjizenje", [&] { f.KnjizenjeUFinansijsko(); }, "Dokument je ve} proknji`en"},
    };
    for (const Komanda& k : komande) {
        SCOPED_TRACE(k.opis);
        poruke.poruke.clear();
        k.pokreni();
        // Exactly one message means the refusal came alone, with no question asked before it and
        // no second report after it.
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke[0].tekst, QLatin1String(k.poruka));
        EXPECT_EQ(poruke.poruke[0].naslov, "Obracun PDV");
    }
    // No dialog may have been opened, so the change is refused before its entry form appears.
    EXPECT_TRUE(modalni.prikazane.empty());
    EXPECT_EQ(f.brojRedova(), 1);

    // The class refuses too, with the real result.
    poruke.poruke.clear();
    // The number and the calculation date differ from the stored ones, so a change let through
    // would show in the fingerprint.
    EXPECT_FALSE(cls.Izmeni(zop, 2, QStringLiteral("0002/26"), danObracunPDV(3, 1),
                            danObracunPDV(3, 31), danObracunPDV(4, 1), QString()));
    EXPECT_FALSE(cls.Brisi(zop));
    // Loads the lines again so that the next call gets the id of a line that really exists. Its
    // refusal is then due to the posting.
    cls.IzlistajStavke(zop);
    EXPECT_FALSE(cls.BrisiStavku(cls.rsSlista.value(QStringLiteral("Sop_Id")).toInt()));
    EXPECT_FALSE(cls.NapraviStavke(zop));
    EXPECT_EQ(
        test::otisakTabela(db(), {QStringLiteral("Zag_Obr_PDV"), QStringLiteral("Stv_Obr_PDV")}),
        otisak);
}

}  // namespace
