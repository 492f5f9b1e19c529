// The asset activities: posting with the one-asset depreciation (or the share of the asset's
// state), whole or nothing; unposting in order with its calculation; the dialog's checks, the
// asset and type chosen into it; the register's refusals, walks and description lines; the
// tool that repeats an activity for the following inventory numbers.
#include "assets/aktivnosti/F_Aktivnosti_OS_Det.h"
#include "assets/aktivnosti/F_Aktivnosti_OS_Lista.h"
#include "assets/aktivnosti/clsAktivnosti_OS.h"
#include "core/Izbori.h"
#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/SrpskiLokal.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/TekstoviStrana.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace zorel;

namespace {

#define S QStringLiteral

// Midnight of the day, the form in which the tests store and pass activity dates.
QDateTime danAkt(int g, int m, int d) { return QDate(g, m, d).startOfDay(); }

using DetAkt = F_Aktivnosti_OS_Det;

// Each check in the dialog's order.
TEST(AktivnostiOSProvera, RedosledProvera) {
    // The activity's date equals the last calculation's, so the accepted case also shows that the
    // same day is still allowed.
    const DetAkt::Unos ok{.tip = true,
                          .os = true,
                          .redBr = S("4"),
                          .datum = QDate(2026, 6, 30),
                          .zadnjiObracun = QDate(2026, 6, 30),
                          .oj = true,
                          .sredstvoImaOj = true};
    // Works on a copy of the valid input, so one case cannot spoil the next.
    const auto sa = [&](auto f) {
        DetAkt::Unos u = ok;
        f(u);
        return u;
    };
    // An empty message means the input is accepted: a missing unit passes when the asset has none
    // either, and any date passes without a last calculation. The refused cases, except the last,
    // also break a later check, so they prove the order. With type, asset and ordinal all missing,
    // for instance, the type must be the one reported.
    const std::pair<const char*, DetAkt::Unos> slucajevi[] = {
        {"", ok},
        {"", sa([](DetAkt::Unos& u) { u.oj = u.sredstvoImaOj = false; })},
        {"", sa([](DetAkt::Unos& u) { u.zadnjiObracun = QDate(); })},
        {"Tip aktivnosti niste uneli !",
         sa([](DetAkt::Unos& u) { u.tip = u.os = false, u.redBr.clear(); })},
        {"Osnovno sredstvo niste uneli !",
         sa([](DetAkt::Unos& u) { u.os = false, u.redBr = S(" "); })},
        {"Redni broj niste uneli !",
         sa([](DetAkt::Unos& u) { u.redBr = S(" "), u.datum = QDate(2026, 1, 1); })},
        {"Datum se ne uklapa u obra~une!",
         sa([](DetAkt::Unos& u) { u.datum = QDate(2026, 6, 29), u.oj = false; })},
        {"Potrebno je uneti OJ !", sa([](DetAkt::Unos& u) { u.oj = false; })},
    };
    for (const auto& [poruka, u] : slucajevi) {
        SCOPED_TRACE(poruka);
        EXPECT_EQ(DetAkt::ProveriUnos(u), QLatin1String(poruka));
    }
}

// The fixture gives each test one unit, a depreciation group, a status without depreciation and
// three activity types. The helpers below add assets and activities to them. The recorded messages
// and the prepared choices take the user's place, so the forms can be driven without anyone
// answering.
class AktivnostiOSDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        sesija().strVrstaDelatnosti.clear();
        // The clock stands at 30 December 2026, so "today", "this year" and the list's default
        // period do not depend on the day the tests run.
        Sat::postavi([] { return QDateTime(QDate(2026, 12, 30), QTime(10, 0)); });
        oj =
            id(S("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                 "VALUES (1, '01', 'Uprava') RETURNING Oj_Id"));
        grupa =
            id(S("INSERT INTO Amortizacione_Grupe (Va_Id, Amgr_Sifra, Amgr_Naziv, "
                 "Amgr_Stopa_Amortizacije) VALUES (1, 'G1', 'Racunari', 20) "
                 "RETURNING Amgr_Id"));
        // An asset with this status does not depreciate, which is how a test gets a calculation
        // that ends up without a line.
        van =
            id(S("INSERT INTO Status_OS (Stos_Sifra, Stos_Naziv, Stos_Amortizacija, "
                 "Stos_Aktivno) VALUES ('2', 'Van funkcije', 0, 0) RETURNING Stos_Id"));
        // The marks are -1 for yes and 0 for no, first lowering the quantity, then depreciating.
        // Prodaja does both, Rashod just lowers the quantity, Revalorizacija just depreciates.
        prodaja = tip(S("Prodaja"), -1, -1);
        rashod = tip(S("Rashod"), -1, 0);
        revalorizacija = tip(S("Revalorizacija"), 0, -1);
    }
    void TearDown() override {
        // The clock and the session are shared by the whole program, so they are put back before
        // the base tears down; otherwise the fixed day or "BREM" would leak into later tests.
        Sat::postavi({});
        sesija().strVrstaDelatnosti.clear();
        BazaTest::TearDown();
    }
    // Gives the first value of the statement as a number: the new key of an INSERT with RETURNING,
    // or a COUNT.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int tip(const QString& naziv, int smanjuje, int amortizacija) {
        return id(S("INSERT INTO Tipovi_Aktivnosti_OS (Taos_Naziv, Taos_Smanjuje_Kolicinu, "
                    "Taos_Povecava_Kolicinu, Taos_Nabavna_Vrednost, Taos_Otpisana_Vrednost, "
                    "Taos_Trenutna_Vrednost, Taos_Amortizacija, Taos_Poreski) "
                    "VALUES (:n, :s, 0, 0, 0, 0, :a, 0) RETURNING Taos_Id"),
                  {{S("n"), naziv}, {S("s"), smanjuje}, {S("a"), amortizacija}});
    }
    // The present value is always derived as purchase less written-off, so the three amounts
    // agree: 1234.56 and 100 give 1134.56. The asset's own rate of 12.5 differs from the group's
    // 20, so the expected depreciation shows which one is used. The firm comes from the session,
    // which lets a test add assets to another firm by switching it.
    int sredstvo(const QString& broj, int kolicina, double nabavna, double otpisana, int stos = 1) {
        return id(
            S("INSERT INTO Osnovna_Sredstva (Kom_Id, Amgr_Id, Stos_Id, Oj_Id, Os_Red_Br, "
              "Os_Inventarni_Broj, Os_Naziv, Os_Stopa_Amortizacije, Os_Kolicina, "
              "Os_Datum_Nabavke, Os_Nabavna_Vrednost, Os_Otpisana_Vrednost, "
              "Os_Trenutna_Vrednost) VALUES (:kom, :g, :st, :oj, 1, :inv, :naziv, 12.5, :kol, :d, "
              ":n, :o, :t) RETURNING Os_Id"),
            {{S("kom"), sesija().lngKomId},
             {S("g"), grupa},
             {S("st"), stos},
             {S("oj"), oj},
             {S("inv"), broj},
             {S("naziv"), S("Sredstvo ") + broj},
             {S("kol"), kolicina},
             {S("d"), danAkt(2025, 1, 15)},
             {S("n"), nabavna},
             {S("o"), otpisana},
             {S("t"), nabavna - otpisana}});
    }
    // Adds an unposted activity through the class itself and returns its id. The quantity is how
    // many pieces of the asset the activity covers, not the asset's own quantity.
    int aktivnost(int os, int taos, const QDateTime& d, int kolicina, int redBr = 1) {
        AktivnostOS z;
        z.lngTaosId = taos;
        z.lngOsId = os;
        z.lngOjId = oj;
        z.lngRedBr = redBr;
        z.dtDatum = d;
        z.lngKolicina = kolicina;
        z.strNapomena = S("Napomena");
        return clsAktivnosti_OS().Dodaj(z);
    }
    // Posted mark, the two values and whether a calculation is linked.
    QString sacuvano(int aos) {
        // Joins the row into one text, so that a single comparison covers it all. "1 823.04 126.68
        // Z" is posted, purchase value 823.04, written-off 126.68, calculation linked. The posted
        // mark is stored as -1 and printed as 1.
        RecordSet r = Sql::upit(db(),
                                S("SELECT Aos_Proknjizeno, Aos_Nabavna_Vrednost, "
                                  "Aos_Otpisana_Vrednost, Zoos_Id FROM Aktivnosti_OS "
                                  "WHERE Aos_Id = :a"),
                                {{S("a"), aos}});
        return QString::number(r.value(0).toInt() != 0) + S(" ") +
               QString::number(r.value(1).toDouble(), 'f', 2) + S(" ") +
               QString::number(r.value(2).toDouble(), 'f', 2) +
               (r.value(3).isNull() ? S("") : S(" Z"));
    }
    // Counts the headers of all firms and years, so tests compare it with a count taken before or
    // start from an empty table.
    int zaglavlja() { return id(S("SELECT COUNT(*) FROM Zaglavlja_Obracuna_OS")); }
    // Covers the three tables that posting and unposting may change; equal fingerprints before and
    // after mean that a refused or broken action left nothing behind.
    QString otisak() {
        return test::otisakTabela(
            db(), {S("Aktivnosti_OS"), S("Zaglavlja_Obracuna_OS"), S("Stavke_Obracuna_OS")});
    }
    // A posted calculation line of the asset ending on `doD`.
    void ranijaStavka(int os, const QDateTime& doD) {
        // The header has to come first, as the line needs its key. Both are written directly,
        // without posting, so the asset's activities stay as they are.
        const int z = id(S("INSERT INTO Zaglavlja_Obracuna_OS (Kom_Id, Vro_Id, Zoos_Rbr, "
                           "Zoos_Br_Dok, Zoos_Mesec, Zoos_Datum, Zoos_Knjigovodstveni, "
                           "Zoos_Poreski, Zoos_Proknjizeno) VALUES (1, 2, 9, '009/26', :d, :d, "
                           "-1, 0, -1) RETURNING Zoos_Id"),
                         {{S("d"), doD}});
        Sql::izvrsi(db(),
                    S("INSERT INTO Stavke_Obracuna_OS (Zoos_Id, Os_Id, Oj_Id, Soos_Od, Soos_Do, "
                      "Soos_Amortizacija) VALUES (:z, :o, :oj, :d, :d, 10)"),
                    {{S("z"), z}, {S("o"), os}, {S("oj"), oj}, {S("d"), doD}});
    }

    // Keys filled by SetUp for each test. The objects after them record the messages shown, supply
    // the answers to questions and hold, by form name, what is to be chosen in a form when it
    // opens.
    int oj = 0, grupa = 0, van = 0, prodaja = 0, rashod = 0, revalorizacija = 0;
    test::SrpskiLokalUTestu lokal_;
    test::TestRukovalac poruke;
    test::OdgovoriIzbora izbori;
};

class ListaAktivnosti : public F_Aktivnosti_OS_Lista {};

// A depreciating type on an asset in value: a kind 1 calculation on the activity's date, the
// next ordinal of all years and number of this year, posted, linked, its line's values for the
// activity's share (written-off with the depreciation); otherwise the share of the asset's
// state on the day, to the cent: present value 0, another type, a calculation without a line
// (none is kept), the whole quantity.
TEST_F(AktivnostiOSDb, KnjizenjePoSlucajevima) {
    // Earlier headers without lines: the ordinal counts all years, the number this year's.
    Sql::izvrsi(db(),
                S("INSERT INTO Zaglavlja_Obracuna_OS (Kom_Id, Vro_Id, Zoos_Rbr, Zoos_Br_Dok, "
                  "Zoos_Datum, Zoos_Proknjizeno) VALUES (1, 2, 4, '007/25', :a, -1), "
                  "(1, 2, 2, '002/26', :b, -1)"),
                {{S("a"), danAkt(2025, 3, 1)}, {S("b"), danAkt(2026, 2, 1)}});
    // The expected text is in the form given by sacuvano. The last field says whether a
    // calculation header must remain, which also decides whether its columns are checked.
    struct Slucaj {
        const char* opis;
        int kolicina;
        double nabavna, otpisana;
        int stos;
        bool amortizuje;
        int kolicinaAktivnosti;
        const char* ocekivano;
        bool obracun;
    };
    // The year's depreciation is 12.5% of 1234.56, or 154.32, and seven of twelve months to the
    // end of July make 90.02. In the first case the written-off value becomes 100 + 90.02 =
    // 190.02, and two of three pieces take 823.04 and 126.68. Without depreciation just the share
    // is taken: one of three from 99.99 and 33.33 gives 33.33 and 11.11. The last case does
    // depreciate by its type, but its status leaves the calculation without a line, so 333.33
    // gives 222.22 and no link.
    const Slucaj slucajevi[] = {
        {"u vrednosti, 2 od 3", 3, 1234.56, 100, 1, true, 2, "1 823.04 126.68 Z", true},
        {"u vrednosti, celo", 1, 1234.56, 0, 1, true, 1, "1 1234.56 90.02 Z", true},
        {"sadasnja vrednost 0", 1, 500, 500, 1, true, 1, "1 500.00 500.00", false},
        {"bez amortizacije, celo", 3, 1234.56, 333.33, 1, false, 3, "1 1234.56 333.33", false},
        {"bez amortizacije, 1 od 3", 3, 99.99, 33.33, 1, false, 1, "1 33.33 11.11", false},
        {"obracun bez stavke", 3, 1234.56, 333.33, van, true, 2, "1 823.04 222.22", false},
    };
    int broj = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        // A new asset for each case, numbered from 101, so that no earlier activity has already
        // taken part of its quantity or value.
        const int os =
            sredstvo(QString::number(100 + ++broj), c.kolicina, c.nabavna, c.otpisana, c.stos);
        const int a = aktivnost(os, c.amortizuje ? prodaja : rashod, danAkt(2026, 7, 31),
                                c.kolicinaAktivnosti, broj);
        ASSERT_GT(a, 0);
        // Taken just before posting, because earlier cases may have left their headers; the
        // difference must be one or none.
        const int pre = zaglavlja();
        ASSERT_TRUE(clsAktivnosti_OS().Proknjizi(a));
        EXPECT_EQ(sacuvano(a), QLatin1String(c.ocekivano));
        EXPECT_EQ(zaglavlja(), pre + (c.obracun ? 1 : 0));
        if (!c.obracun) continue;
        // The header is reached through the activity's link, so finding a row also proves that the
        // link points to a header that exists.
        RecordSet z = Sql::upit(db(),
                                S("SELECT z.Vro_Id, z.Zoos_Rbr, z.Zoos_Br_Dok, z.Zoos_Mesec, "
                                  "z.Zoos_Datum, z.Zoos_Proknjizeno, z.Zoos_Knjigovodstveni, "
                                  "z.Zoos_Poreski FROM Zaglavlja_Obracuna_OS z JOIN "
                                  "Aktivnosti_OS a ON a.Zoos_Id = z.Zoos_Id WHERE a.Aos_Id = :a"),
                                {{S("a"), a}});
        ASSERT_FALSE(z.Eof());
        EXPECT_EQ(z.value(0).toInt(), 1);
        // The earlier headers have the ordinals 4 in 2025 and 2 in 2026. The highest of all years
        // gives 5 and then 6, while the number follows 002/26 and becomes 003/26 and 004/26;
        // 007/25 does not count.
        EXPECT_EQ(z.value(1).toInt(), broj == 1 ? 5 : 6);
        EXPECT_EQ(z.value(2).toString(), broj == 1 ? S("003/26") : S("004/26"));
        EXPECT_EQ(z.value(3).toDateTime().date(), QDate(2026, 7, 31));
        EXPECT_EQ(z.value(4).toDateTime().date(), QDate(2026, 7, 31));
        // The header is posted and marked for the books but not for tax. The marks are compared
        // with zero, so the test does not depend on how "yes" is stored.
        EXPECT_NE(z.value(5).toInt(), 0);
        EXPECT_NE(z.value(6).toInt(), 0);
        EXPECT_EQ(z.value(7).toInt(), 0);
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

// An asset without quantity on the day is refused with the report before any division; the
// activity stays unposted and nothing is written.
TEST_F(AktivnostiOSDb, BezKolicineOdbijeno) {
    // The type does not depreciate, so posting goes straight to the share of the asset's state,
    // where a quantity of 0 would be the divisor.
    const int a = aktivnost(sredstvo(S("7"), 0, 1234.56, 0), rashod, danAkt(2026, 7, 31), 1);
    const QString pre = otisak();
    EXPECT_FALSE(clsAktivnosti_OS().Proknjizi(a));
    EXPECT_EQ(otisak(), pre);
    // Exactly one message, and it names the day on which the quantity was missing.
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_TRUE(poruke.poruke[0].prikaz.contains(S("31.07.2026")))
        << poruke.poruke[0].prikaz.toStdString();
}

// Posting and unposting a depreciating activity are each whole or nothing; unposting deletes
// the calculation with its link.
TEST_F(AktivnostiOSDb, KnjizenjeIRasknjizavanjeCeliIliNista) {
    const int a = aktivnost(sredstvo(S("8"), 3, 1234.56, 100), prodaja, danAkt(2026, 7, 31), 2);
    // The helper gets the fingerprint to compare and the action to try, and returns how many
    // points it went through. The lower bound keeps the test from passing when hardly any step was
    // reached. At the end the activity is posted, as the values below show.
    const int posting = test::uSvakojTacki([this] { return otisak(); },
                                           [a] { return clsAktivnosti_OS().Proknjizi(a); });
    EXPECT_GT(posting, 5);
    EXPECT_EQ(sacuvano(a), S("1 823.04 126.68 Z"));
    EXPECT_EQ(zaglavlja(), 1);
    // Starts from the posted state left by the step above, so the two halves of the test cannot be
    // swapped. Unposting must clear both values as well as the mark, and leave no header.
    const int unposting = test::uSvakojTacki([this] { return otisak(); },
                                             [a] { return clsAktivnosti_OS().Rasknjizi(a); });
    EXPECT_GT(unposting, 2);
    EXPECT_EQ(sacuvano(a), S("0 0.00 0.00"));
    EXPECT_EQ(zaglavlja(), 0);
}

// Only the asset's last activity is unposted, and not one dated before its last calculation
// (K4; its change is not saved either); "Rasknjizi SVE" takes the later activity first.
TEST_F(AktivnostiOSDb, RasknjizavanjePoRedu) {
    const int os = sredstvo(S("9"), 3, 1234.56, 100);
    // Both types depreciate, so each posting adds its own calculation and the count below is 2.
    // The March activity is posted before the July one is added, so there is an order to undo.
    const int prva = aktivnost(os, revalorizacija, danAkt(2026, 3, 31), 1, 1);
    ASSERT_TRUE(clsAktivnosti_OS().Proknjizi(prva));
    const int druga = aktivnost(os, prodaja, danAkt(2026, 7, 31), 1, 2);
    ASSERT_TRUE(clsAktivnosti_OS().Proknjizi(druga));
    EXPECT_EQ(zaglavlja(), 2);
    ListaAktivnosti f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 2);
    // Row 0 is the March activity. The July one after it is still posted, so unposting is refused
    // and the mark stays.
    f.PostaviRed(0);
    f.Rasknjizi();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Aktivnost nije poslednja i ne mo`e se rasknji`iti"));
    EXPECT_EQ(poruke.poruke[0].naslov, S("Knji`enje"));
    EXPECT_EQ(sacuvano(prva).left(1), S("1"));
    // Going from the first row down would be refused at once, so the count of messages staying at
    // 1 shows that July was taken before March. Afterwards the first row is current, and the next
    // command finds it already unposted.
    f.RasknjiziSve();
    EXPECT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(f.tekuciRed(), 0);
    EXPECT_EQ(sacuvano(prva), S("0 0.00 0.00"));
    EXPECT_EQ(sacuvano(druga), S("0 0.00 0.00"));
    EXPECT_EQ(zaglavlja(), 0);
    f.Rasknjizi();
    EXPECT_EQ(poruke.poruke.back().tekst, S("Aktivnost nije proknji`ena"));
    f.close();

    // Dated before the asset's last calculation: neither unposted nor saved.
    const int treca = aktivnost(os, rashod, danAkt(2026, 8, 31), 1, 3);
    // The mark is set directly, so the activity counts as posted without values or a calculation
    // of its own. What blocks it is then just the line ending on 30 September, after its date of
    // 31 August.
    Sql::izvrsi(db(), S("UPDATE Aktivnosti_OS SET Aos_Proknjizeno = -1 WHERE Aos_Id = :a"),
                {{S("a"), treca}});
    ranijaStavka(os, danAkt(2026, 9, 30));
    EXPECT_FALSE(clsAktivnosti_OS().MozeIzmena(treca, os));
    // A new list is opened so that it reads the third activity, which is the last row by date.
    ListaAktivnosti g;
    g.Show();
    g.PostaviRed(2);
    poruke.poruke.clear();
    g.Rasknjizi();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Aktivnost nije poslednja i ne mo`e se rasknji`iti"));
    DetAkt d;
    // Mode 1 opens an existing activity for change, and mode 2, used further down, a new one. The
    // mode and the id must be set before Ucitaj.
    d.EditMod = 1;
    d.Aos_Id = treca;
    d.Ucitaj();
    // The dialog is never shown here, so isVisible would be false for any button. isVisibleTo asks
    // whether the button would be seen if the dialog were, which tells a hidden one apart.
    EXPECT_FALSE(d.findChild<QPushButton*>(S("cmdTipAktivnosti"))->isVisibleTo(&d));
    EXPECT_FALSE(d.findChild<QPushButton*>(S("cmdOJ"))->isVisibleTo(&d));
    // Saving is still tried, although the buttons are hidden, because the date check must refuse
    // it on its own.
    d.cmdSnimi_Click();
    ASSERT_EQ(poruke.poruke.size(), 2u);
    EXPECT_EQ(poruke.poruke[1].tekst, S("Datum se ne uklapa u obra~une!"));
    g.close();
}

// Add is refused while an activity is unposted ("BREM" excepted); a posted row is not posted
// again ("BREM" posts it again); delete asks first and takes only what may be changed;
// "Proknjizi SVE" leaves the last row current; the inventory numbers are joined.
TEST_F(AktivnostiOSDb, RegistarKomande) {
    // Three activities of one piece each use up the asset's quantity of 3 if all are posted; the
    // third is deleted below before that.
    const int os = sredstvo(S("20"), 3, 1234.56, 100);
    const int a1 = aktivnost(os, rashod, danAkt(2026, 2, 28), 1, 1);
    const int a2 = aktivnost(os, rashod, danAkt(2026, 3, 31), 1, 2);
    aktivnost(os, rashod, danAkt(2026, 4, 30), 1, 3);
    // The helper does not fill the inventory numbers, so they are written directly: a range for
    // the second activity and a single number for the first.
    Sql::izvrsi(db(),
                S("UPDATE Aktivnosti_OS SET Aos_Inventarni_Broj = '20', "
                  "Aos_Inventarni_Broj_Do = '22' WHERE Aos_Id = :a"),
                {{S("a"), a2}});
    Sql::izvrsi(db(), S("UPDATE Aktivnosti_OS SET Aos_Inventarni_Broj = '20' WHERE Aos_Id = :a"),
                {{S("a"), a1}});
    ListaAktivnosti f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 3);
    f.PostaviRed(0);
    EXPECT_EQ(f.vrednost(S("Inventarni_Broj")).toString(), S("20"));
    f.PostaviRed(1);
    EXPECT_EQ(f.vrednost(S("Inventarni_Broj")).toString(), S("20-22"));
    // All three activities are unposted. The refusal comes before the dialog, so no form may have
    // been opened.
    f.Dodaj();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Imate neproknji`enu aktivnost"));
    EXPECT_EQ(poruke.poruke[0].naslov, S("Aktivnosti OS"));
    EXPECT_TRUE(izbori.prikazane.empty());
    // With this kind of business the same command goes on to the dialog despite the unposted
    // activities. The session value is cleared afterwards because the following steps rely on the
    // usual rules.
    sesija().strVrstaDelatnosti = S("BREM");
    f.Dodaj();
    EXPECT_EQ(izbori.prikazane, std::vector<QString>{S("F_Aktivnosti_OS_Det")});
    sesija().strVrstaDelatnosti.clear();
    // Followed by a posted one: silently kept.
    ASSERT_TRUE(clsAktivnosti_OS().Proknjizi(a2));
    // The first activity is itself unposted, but the posted second one follows it. The message
    // count stays at 1, so not even the question was asked.
    f.PostaviRed(0);
    f.Brisi();
    EXPECT_EQ(f.brojRedova(), 3);
    EXPECT_EQ(poruke.poruke.size(), 1u);
    // With no posted activity left, the last one may be deleted. The answer must be prepared
    // before the command, which asks before it deletes.
    ASSERT_TRUE(clsAktivnosti_OS().Rasknjizi(a2));
    f.PostaviRed(2);
    poruke.odgovori = {Poruke::IzlazDa};
    f.Brisi();
    EXPECT_EQ(poruke.poruke.back().tekst, S("Jeste li sigurni?"));
    EXPECT_EQ(poruke.poruke.back().naslov, S("Aktivnost"));
    EXPECT_EQ(f.brojRedova(), 2);
    f.ProknjiziSve();
    EXPECT_EQ(f.tekuciRed(), 1);
    EXPECT_TRUE(modStandardneFunkcije::DajLogickoPolja(f.vrednost(S("Aos_Proknjizeno"))));
    // 1 of 3, then 1 of the 2 left: half of what stayed (33.335 to the even cent).
    EXPECT_NEAR(f.vrednost(S("Aos_Nabavna_Vrednost")).toDouble(), 411.52, 1e-9);
    // The first posting takes 411.52 and 33.33, leaving 823.04 and 66.67 for two pieces. Half of
    // that is 411.52 and 33.335, rounded to 33.34, so the present value shown is 378.18.
    EXPECT_NEAR(f.vrednost(S("Trenutna_Vrednost")).toDouble(), 411.52 - 33.34, 1e-9);
    poruke.poruke.clear();
    f.Proknjizi();
    ASSERT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(poruke.poruke[0].tekst, S("Aktivnost je ve} proknji`ena"));
    // The same row is now posted again without a message. The values stay 411.52 and 33.34, so the
    // repeated posting does not count the activity's own share as already gone.
    sesija().strVrstaDelatnosti = S("BREM");
    f.Proknjizi();
    EXPECT_EQ(poruke.poruke.size(), 1u);
    EXPECT_EQ(sacuvano(a2), S("1 411.52 33.34"));
    f.close();
}

// A new activity proposes the firm's next ordinal of all years and today; the type waits for
// the asset; an asset of quantity 1 keeps the quantity and inventory boxes closed, one of 5
// opens them with its range, its current unit and the three lines; a type that does not lower
// the quantity closes the quantity box; the activity is saved.
TEST_F(AktivnostiOSDb, DijalogBiraSredstvoITip) {
    const int os = sredstvo(S("30"), 5, 1234.56, 100);
    // Its ordinal 7 is from 2024, so the proposed 8 shows that the year does not restart the
    // numbering.
    aktivnost(os, rashod, danAkt(2024, 5, 5), 1, 7);
    DetAkt d;
    d.EditMod = 2;
    d.Ucitaj();
    const auto tekst = [&d](const char* ime) {
        return d.findChild<QLineEdit*>(QLatin1String(ime))->text();
    };
    const auto otvoreno = [&d](const char* ime) {
        return d.findChild<QLineEdit*>(QLatin1String(ime))->isEnabled();
    };
    const auto natpis = [&d](const char* ime) {
        return d.findChild<QLabel*>(QLatin1String(ime))->text();
    };
    EXPECT_EQ(tekst("txtRedniBroj"), S("8"));
    // No asset is chosen yet, so the click must not open the list of types.
    d.findChild<QPushButton*>(S("cmdTipAktivnosti"))->click();
    EXPECT_TRUE(izbori.prikazane.empty());
    // The quantity of 1 comes first and 5 second, so the second round also proves that closed
    // boxes open again. The checks after the loop see the choice with 5.
    for (int kolicina : {1, 5}) {
        SCOPED_TRACE(kolicina);
        // Plays the user's choice by setting the properties the dialog reads from the chooser. The
        // quantity is the one given here: the stored asset has 5 even in the round that reports 1.
        izbori.izbori[S("F_OS_Izbor")].push_back([os, kolicina](QObject* o) {
            o->setProperty("Os_Id", os);
            o->setProperty("Os_Naziv", S("Sredstvo 30"));
            o->setProperty("Os_Kolicina", kolicina);
            o->setProperty("Os_Inventarni_Broj", S("30"));
            o->setProperty("Os_Inventarni_Broj_Do", S("34"));
            o->setProperty("Os_Nabavna_Vrednost", 1235);
            o->setProperty("Os_Trenutna_Vrednost", 1135);
        });
        d.cmdOS_Click();
        EXPECT_EQ(tekst("txtKolicina"), QString::number(kolicina));
        EXPECT_EQ(tekst("txtInventarniBrojDo"), S("34"));
        for (const char* b : {"txtKolicina", "txtInventarniBroj", "txtInventarniBrojDo"})
            EXPECT_EQ(otvoreno(b), kolicina > 1) << b;
    }
    EXPECT_EQ(natpis("lblOS"), S("Sredstvo 30"));
    // The caption has a letter outside ASCII, so it is read as UTF-8.
    EXPECT_EQ(natpis("lblKolicina"), QString::fromUtf8("Količina: 5"));
    EXPECT_EQ(natpis("lblNabavnaVrednost"), S("Nabavna vrednost: 1235"));
    EXPECT_EQ(natpis("lblTrenutnaVrednost"), S("Trenutna vrednost: 1135"));
    // The unit was not among the chosen properties, so it must have been taken from the asset's
    // own data; the label keeps its key in "Tag".
    EXPECT_EQ(d.findChild<QLabel*>(S("lblOJ"))->property("Tag").toString(), QString::number(oj));
    // The type does not lower the quantity, so the quantity box closes although the asset has 5
    // pieces, while the value box stays open for the amount.
    izbori.izbori[S("F_Aktivnosti_OS_Tip_Izbor")].push_back([this](QObject* o) {
        o->setProperty("Taos_Id", revalorizacija);
        o->setProperty("Taos_Naziv", S("Revalorizacija"));
        o->setProperty("Taos_Smanjuje_Kolicinu", false);
    });
    d.cmdTipAktivnosti_Click();
    EXPECT_FALSE(otvoreno("txtKolicina"));
    EXPECT_TRUE(otvoreno("txtVrednost"));
    // Typed with a decimal comma; the stored value must be 12.34, so the comma may be neither
    // dropped nor read as the end of the number.
    d.findChild<QLineEdit*>(S("txtVrednost"))->setText(S("12,34"));
    d.cmdSnimi_Click();
    EXPECT_TRUE(poruke.poruke.empty());
    // A positive id shows that saving wrote the new row and put its key into the dialog, from
    // where the query below takes it.
    ASSERT_GT(d.Aos_Id, 0);
    RecordSet r = Sql::upit(db(),
                            S("SELECT Taos_Id, Aos_Red_Br, Aos_Kolicina, Aos_Vrednost, Oj_Id, "
                              "Aos_Datum FROM Aktivnosti_OS WHERE Aos_Id = :a"),
                            {{S("a"), d.Aos_Id}});
    EXPECT_EQ(r.value(0).toInt(), revalorizacija);
    EXPECT_EQ(r.value(1).toInt(), 8);
    // The closed quantity box still saves the 5 it shows. The date is that of the fixed clock.
    EXPECT_EQ(r.value(2).toInt(), 5);
    EXPECT_NEAR(r.value(3).toDouble(), 12.34, 1e-9);
    EXPECT_EQ(r.value(4).toInt(), oj);
    EXPECT_EQ(r.value(5).toDateTime().date(), QDate(2026, 12, 30));
}

// The current activity for each following inventory number: consecutive ordinals from this
// year's highest of every firm, the number as its inventory number; a missing number is
// reported and its ordinal skipped.
TEST_F(AktivnostiOSDb, NarednihInventarnihBrojeva) {
    const int uzor = sredstvo(S("100"), 3, 1234.56, 100);
    // The number 102 is left out on purpose, to make a gap in the series.
    for (const char* b : {"101", "103"}) sredstvo(QLatin1String(b), 1, 99.99, 0);
    aktivnost(uzor, rashod, danAkt(2026, 5, 5), 1, 4);
    test::dodajFirmu(db(), 2);
    sesija().lngKomId = 2;
    // The other firm's ordinal 9 of this year must count, while its 50 of 2025 must not; the new
    // activities therefore start at 10, not at 5 or 51.
    aktivnost(sredstvo(S("900"), 1, 10, 0), rashod, danAkt(2026, 1, 1), 1, 9);
    aktivnost(sredstvo(S("901"), 1, 10, 0), rashod, danAkt(2025, 1, 1), 1, 50);
    // Back to the first firm before the list opens, so that it shows just the model activity.
    sesija().lngKomId = 1;
    ListaAktivnosti f;
    f.Show();
    ASSERT_EQ(f.brojRedova(), 1);
    // The command asks first and then wants the number of pieces, so both the answer and the
    // number must be ready before it is called. Izbor tells that the number was confirmed.
    poruke.odgovori = {Poruke::IzlazDa};
    izbori.izbori[S("Izb_Broj")].push_back([](QObject*) {
        izbori::broj().dblBroj = 3;
        izbori::broj().Izbor = true;
    });
    f.UbacivanjeInvBrojeva();
    QStringList nove;
    RecordSet q =
        Sql::upit(db(), S("SELECT a.Aos_Red_Br, a.Aos_Inventarni_Broj, o.Os_Inventarni_Broj "
                          "FROM Aktivnosti_OS a JOIN Osnovna_Sredstva o ON o.Os_Id = "
                          "a.Os_Id WHERE o.Kom_Id = 1 AND a.Aos_Red_Br <> 4 "
                          "ORDER BY a.Aos_Red_Br"));
    for (; !q.Eof(); q.MoveNext())
        nove << q.value(0).toString() + S("/") + q.value(1).toString() + S("/") +
                    q.value(2).toString();
    // The three numbers tried are 101, 102 and 103, with the ordinals 10, 11 and 12. As 102 does
    // not exist, 11 stays unused instead of passing to 103.
    EXPECT_EQ(nove, (QStringList{S("10/101/101"), S("12/103/103")}));
    ASSERT_GE(poruke.poruke.size(), 3u);
    EXPECT_EQ(poruke.poruke[0].tekst,
              S("Jeste li sigurni da `elite dodati niz inventarnih brojeva za Sredstvo 100 ?"));
    EXPECT_EQ(poruke.poruke[1].tekst,
              S("Sad treba da unesete koliko inventarnih brojeva ubaciti!!!"));
    EXPECT_EQ(poruke.poruke[2].tekst, S("Inventarni broj: 102 ne postoji!"));
    EXPECT_EQ(poruke.poruke[2].naslov, S("Aktivnosti"));
    // The model and the two new activities are shown without opening the list again.
    EXPECT_EQ(f.brojRedova(), 3);
    f.close();
}

// The description lines of the selection's set parts, numbered from 1; a selection without
// dates lists every date, one with the first inventory number alone that asset's activities.
TEST_F(AktivnostiOSDb, SelekcijaIOpis) {
    ListaAktivnosti f;
    const auto linije = [&f] {
        QStringList l;
        RecordSet rs = f.Labele();
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
            l << rs.value(S("Rbr")).toString() + S(" ") + rs.value(S("Labela")).toString() +
                     S(" ") + rs.value(S("Tekst")).toString();
        return l;
    };
    // The list is never shown here, so the default period is set when the form is created: the
    // whole year of the fixed clock.
    EXPECT_EQ(linije(), QStringList{S("1 Za razdoblje: Od: 01.01.2026  Do: 31.12.2026")});
    // Without dates the line for the period disappears and the remaining ones are numbered from 1
    // again, with no gap.
    f.dtOd = f.dtDo = QDateTime();
    f.lngTaosId = rashod;
    f.strTaos = S("Rashod");
    f.strInvBrojOd = S("100");
    f.strInvBrojDo = S("200");
    f.lngOjId = oj;
    f.strOj = S("01:Uprava");
    EXPECT_EQ(linije(), (QStringList{S("1 Tip aktivnosti: Rashod"), S("2 Inventarni broj: 100;"),
                                     S("3 Inventarni broj do: 200;"),
                                     S("4 Organizaciona jedinica: 01:Uprava")}));
    const int a = sredstvo(S("101"), 1, 10, 0), b = sredstvo(S("150"), 1, 10, 0);
    aktivnost(a, rashod, danAkt(2020, 1, 1), 1, 1);
    aktivnost(b, rashod, danAkt(2026, 1, 1), 1, 2);
    // Asks the class directly, without the form, with empty dates and zeros for the other
    // conditions, so just the inventory numbers narrow the result.
    const auto redovi = [](const QString& od, const QString& do_) {
        clsAktivnosti_OS k;
        k.Izlistaj({}, {}, 0, 0, 0, od, do_);
        QStringList l;
        // Walks a clone, so the position of the class's own record set is not moved.
        for (RecordSet r = k.rsLista.Clone(); !r.Eof(); r.MoveNext())
            l << r.value(S("Aos_Red_Br")).toString();
        return l;
    };
    // The activities of 2020 and 2026 both appear, so empty dates do not fall back to the current
    // year.
    EXPECT_EQ(redovi({}, {}), (QStringList{S("1"), S("2")}));
    EXPECT_EQ(redovi(S("150"), {}), QStringList{S("2")});
    // The ends need not be numbers that exist: 100 to 149 finds 101 and leaves out 150.
    EXPECT_EQ(redovi(S("100"), S("149")), QStringList{S("1")});
}

// The print: its title, the selection's lines and one signature caption.
TEST_F(AktivnostiOSDb, Stampa) {
    aktivnost(sredstvo(S("40"), 1, 99.99, 0), rashod, danAkt(2026, 4, 1), 1);
    ListaAktivnosti f;
    f.Show();
    // The shared pointer keeps the pages alive after the report form is gone, so their texts can
    // be read once Stampaj returns.
    std::shared_ptr<report::StranicaModel> model;
    // The report form is caught by its name when it opens, and its model is taken in place of
    // looking at the preview.
    izbori.izbori[S("Izv_Opsti")].push_back(
        [&](QObject* o) { model = qobject_cast<Izv_Opsti*>(o)->rptIzvor; });
    f.Stampaj();
    const QStringList t = test::tekstoviStrana(model);
    EXPECT_TRUE(t.contains(S("Aktivnosti u toku godine"))) << t.join(S("|")).toStdString();
    EXPECT_TRUE(t.contains(S("Odgovorno lice")));
    EXPECT_TRUE(t.contains(S("Sredstvo 40")));
    f.close();
}

#undef S

}  // namespace
