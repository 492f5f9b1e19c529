// Employee loans: the debt and months still open as a run sees them (the typed state less the
// instalments of the runs before it), the firm's and one person's loans, a loan stored and read
// back whole (a partija of 50 characters by add and change), the code lists, and a delete
// refused while instalment rows name the loan.
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "payroll/krediti/PreostaliDug.h"
#include "payroll/krediti/clsKreditiRadnika.h"
#include "tests/payroll/krediti/PodaciKredita.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

// Checks the loan class and the SQL for the open state of a loan, using loans added through the
// class and runs and instalments written as rows. A loan keeps the debt and months as typed;
// instalments never change that row, and the open state is computed from both when read. The tests
// therefore store a loan, attach instalments to runs, and compare the computed figures in the list
// with the typed ones in the single view. The session's firm and the clock are shared state,
// restored after each test.
#define S QStringLiteral

// One creditor with its account and two persons are enough for the tests; the second firm exists
// only to hold a loan that must not be listed.
class KreditiRadnikaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        Sat::postavi([] { return QDateTime(QDate(2027, 3, 10), QTime(9, 0)); });
        test::dodajFirmu(db(), 2);
        banka =
            celo(S("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka Štednja') RETURNING "
                   "Pl_Id"));
        racun = celo(S("INSERT INTO Tekuci_Racuni (Bank_Id, Pl_Id, Tr_Broj) VALUES (:b, :b, "
                       "'160-55') RETURNING Tr_Id"),
                     {{S("b"), banka}});
        ana = osoba("Antić", "Ana");
        bora = osoba("Babić", "Bora");
    }
    void TearDown() override {
        Sat::postavi({});
        // A test may switch the firm, so it is set back to 1 even if that test ended early.
        sesija().lngKomId = 1;
        BazaTest::TearDown();
    }
    int celo(const QString& sql, const Sql::Vezivanja& v = {}) {
        return test::celoKredita(db(), sql, v);
    }
    int osoba(const char* prezime, const char* ime) {
        return test::osobaKredita(db(), prezime, ime);
    }
    // Builds a loan without storing it, so a test can change fields first. Typed and total debt
    // start equal, and so do the months; the instalment amounts stay 3333.33 whatever the debt.
    KreditRadnika zapis(int flId, double dug, int meseci) const {
        KreditRadnika z;
        z.lngRedBr = 1;
        z.dtDatum = QDateTime(QDate(2027, 1, 5), QTime(0, 0));
        z.strPartija = S("P-1");
        z.dblUkupanDug = z.dblPreostaliDug = dug;
        z.lngUkupnoMeseci = z.lngPreostaloMeseci = meseci;
        z.dblPrvaRata = z.dblOstaleRate = 3333.33;
        z.dtVaziOd = z.dtDatum;
        z.lngPlId = banka;
        z.lngTrId = racun;
        z.lngFlId = flId;
        z.lngNikId = 1;
        return z;
    }
    // Fails the test at once visibly if the add gives no key, instead of letting later comparisons
    // mislead.
    int kredit(const KreditRadnika& z) {
        const int id = clsKreditiRadnika().Dodaj(z);
        EXPECT_GT(id, 0);
        return id;
    }
    // A run is placed by its month in 2027 and its ordinal within the month, which together decide
    // what counts as earlier.
    int obracun(int mesec, int redBr) {
        return celo(S("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, Op_Mesec) VALUES "
                      "(1, 1, :r, :m) RETURNING Op_Id"),
                    {{S("r"), redBr}, {S("m"), QDate(2027, mesec, 1).startOfDay()}});
    }
    void rata(int opId, int krId, double iznos) {
        Sql::izvrsi(db(),
                    S("INSERT INTO Uplate_Rata_Kredita (Op_Id, Kr_Id, Urk_Iznos) VALUES (:o, "
                      ":k, :i)"),
                    {{S("o"), opId}, {S("k"), krId}, {S("i"), iznos}});
    }
    // The open debt and months of the loan as the run sees them (0: every instalment).
    std::pair<double, int> preostalo(int krId, int opId) {
        // The function returns SQL expressions for debt and months over the loan alias k, not
        // values. Its last argument is the text naming the run, or empty when every instalment is
        // to count.
        const payroll::PreostaloKredita p =
            payroll::preostaloKredita(Dijalekt::motor(db()), S("k"), opId ? S(":OpId") : QString());
        Sql::Vezivanja v{{S("KrId"), krId}};
        // Bound only when the expressions were built with :OpId, so the parameters match the text
        // of the query.
        if (opId) v.push_back({S("OpId"), opId});
        RecordSet rs = Sql::upit(
            db(),
            S("SELECT %1 AS Dug, %2 AS Meseci FROM Krediti_Radnika k WHERE k.Kr_Id = :KrId")
                .arg(p.dug, p.meseci),
            v);
        return {rs.value(0).toDouble(), rs.value(1).toInt()};
    }
    int banka = 0, racun = 0, ana = 0, bora = 0;
    test::TestRukovalac poruke;
};

TEST_F(KreditiRadnikaDb, PreostaloPreObracuna) {
    // February has two runs, so the order within a month is tested as well as the order of months.
    const int jan = obracun(1, 1), feb1 = obracun(2, 1), feb2 = obracun(2, 2), mar = obracun(3, 1);
    const int kr = kredit(zapis(ana, 10000, 3));
    rata(jan, kr, 3333.33);
    rata(feb1, kr, 3333.33);
    // The user lowered the state by hand: 5,000.50 over 2 months, one instalment since.
    KreditRadnika z = zapis(ana, 8000, 4);
    // The total stays 8000 over 4 months; only the typed state is lowered, and the open state must
    // start from it.
    z.dblPreostaliDug = 5000.5;
    z.lngPreostaloMeseci = 2;
    const int otkucan = kredit(z);
    rata(jan, otkucan, 1000.25);
    const int bezRata = kredit(zapis(bora, 999.99, 3));

    struct Slucaj {
        const char* opis;
        int krId, opId;
        double dug;
        int meseci;
    };
    // A run does not count its own instalment: January sees 10000 over 3. The first run of
    // February sees 10000 - 3333.33 = 6666.67 over 2, and the second also counts the first, giving
    // 3333.34 over 1. The lowered loan gives 5000.50 - 1000.25 = 4000.25 over 1 in March. A loan
    // without instalments keeps its whole debt.
    const Slucaj slucajevi[] = {
        {"bez ranijih obracuna", kr, jan, 10000, 3},
        {"jedan raniji mesec", kr, feb1, 6666.67, 2},
        {"drugi obracun u mesecu", kr, feb2, 3333.34, 1},
        {"dva ranija obracuna", kr, mar, 3333.34, 1},
        {"sve rate", kr, 0, 3333.34, 1},
        {"otkucano stanje, pre rate", otkucan, jan, 5000.5, 2},
        {"otkucano stanje, posle rate", otkucan, mar, 4000.25, 1},
        {"bez rata", bezRata, mar, 999.99, 3},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const auto [dug, meseci] = preostalo(c.krId, c.opId);
        EXPECT_DOUBLE_EQ(dug, c.dug);
        EXPECT_EQ(meseci, c.meseci);
    }
}

// The list gives the open state, the view the typed one; -1 lists the firm's loans only.
TEST_F(KreditiRadnikaDb, IzlistajFirmuIRadnika) {
    const int a1 = kredit(zapis(ana, 10000, 3));
    KreditRadnika z = zapis(ana, 500.5, 2);
    // A later date than the other two loans. a2 is stored before b1, yet must follow it in the
    // list of all persons.
    z.dtDatum = QDateTime(QDate(2027, 2, 1), QTime(0, 0));
    const int a2 = kredit(z);
    const int b1 = kredit(zapis(bora, 750.75, 5));
    // The record carries no firm; the class takes it from the session, so the switch stores this
    // loan under firm 2. It belongs to Ana, and its absence from her list shows the firm is
    // applied there too.
    sesija().lngKomId = 2;
    kredit(zapis(ana, 1, 1));
    sesija().lngKomId = 1;
    rata(obracun(1, 1), a1, 3333.33);

    struct Slucaj {
        const char* opis;
        int flId;
        std::vector<int> krediti;
    };
    // -1 asks for all persons of the firm. The last person is added while the table is built and
    // has no loan, so the list must be empty rather than fall back to all.
    const Slucaj slucajevi[] = {
        {"svi radnici", -1, {a1, b1, a2}},
        {"jedan radnik", ana, {a1, a2}},
        {"bez kredita", osoba("Cvetić", "Cvija"), {}},
    };
    clsKreditiRadnika k;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        k.Izlistaj(c.flId);
        std::vector<int> ids;
        for (RecordSet& rs = k.rsLista; !rs.Eof(); rs.MoveNext()) {
            ids.push_back(rs.value(S("Kr_Id")).toInt());
            // The joined names and open amounts are compared on a1 alone, the only loan with an
            // instalment.
            if (ids.back() != a1) continue;
            EXPECT_EQ(rs.value(S("Fl_Naziv")).toString(), QString::fromUtf8("Antić Ana"));
            EXPECT_EQ(rs.value(S("Pl_Naziv")).toString(), QString::fromUtf8("Banka Štednja"));
            // 10000 less one instalment of 3333.33, and 3 months less one.
            EXPECT_DOUBLE_EQ(rs.value(S("Kr_Preostali_Dug")).toDouble(), 6666.67);
            EXPECT_EQ(rs.value(S("Kr_Preostalo_Meseci")).toInt(), 2);
        }
        EXPECT_EQ(ids, c.krediti);
    }
    // The single view gives the typed 10000 over 3 despite the instalment, because it is what the
    // user edits.
    k.Vidi(a1);
    EXPECT_DOUBLE_EQ(k.rsJedan.value(S("Kr_Preostali_Dug")).toDouble(), 10000);
    EXPECT_EQ(k.rsJedan.value(S("Kr_Preostalo_Meseci")).toInt(), 3);
}

TEST_F(KreditiRadnikaDb, ZapisCeoIPartija) {
    // Six characters and 44 nines make 50. The five letters take two bytes each in UTF-8, so a
    // limit counted in bytes would cut the text.
    const QString partija = QString::fromUtf8("ŠĐČĆŽ-") + QString(44, QLatin1Char('9'));
    ASSERT_EQ(partija.size(), 50);
    // The amount is 9999.999, so rounding to two decimals on storing would fail the comparison.
    KreditRadnika z = zapis(ana, 3333.333 * 3, 7);
    z.strPartija = partija;
    z.dblPreostaliDug = 99.99;
    z.lngPreostaloMeseci = 6;
    // The first and the other instalments differ by 0.01, so a mix-up of the two fields on the way
    // would show.
    z.dblPrvaRata = 1428.57;
    z.dblOstaleRate = 1428.58;
    z.dtVaziOd = QDateTime(QDate(2027, 2, 1), QTime(0, 0));
    z.blnAktivan = false;
    const int trRadnika = celo(S("INSERT INTO Tekuci_Racuni (Bank_Id, Fl_Id, Tr_Broj) VALUES "
                                 "(:b, :f, '325-9') RETURNING Tr_Id"),
                               {{S("b"), banka}, {S("f"), ana}});
    z.lngTrIdRadnika = trRadnika;
    z.lngNikId = 3;
    clsKreditiRadnika k;
    const int id = kredit(z);
    // Besides returning the record it leaves k.rsJedan on the row just read, and the checks of
    // joined names and NULLs below rely on that.
    const auto procitaj = [&] {
        k.Vidi(id);
        EXPECT_FALSE(k.rsJedan.Eof());
        return KreditRadnika::izReda(k.rsJedan);
    };
    KreditRadnika r = procitaj();
    EXPECT_EQ(r.strPartija, partija);
    EXPECT_DOUBLE_EQ(r.dblUkupanDug, 3333.333 * 3);
    EXPECT_DOUBLE_EQ(r.dblPreostaliDug, 99.99);
    EXPECT_EQ(r.lngPreostaloMeseci, 6);
    EXPECT_DOUBLE_EQ(r.dblOstaleRate, 1428.58);
    EXPECT_EQ(r.dtVaziOd.date(), QDate(2027, 2, 1));
    EXPECT_FALSE(r.blnAktivan);
    // No kind of loan was chosen: the record says 0 while the column holds NULL.
    EXPECT_EQ(r.lngVkrId, 0);
    EXPECT_TRUE(k.rsJedan.value(S("Vkr_Id")).isNull());
    EXPECT_EQ(k.rsJedan.value(S("Banka")).toString(), QString::fromUtf8("Banka Štednja"));
    EXPECT_EQ(k.rsJedan.value(S("Tr_Broj")).toString(), S("160-55"));
    EXPECT_EQ(k.rsJedan.value(S("Tr_Broj_Radnika")).toString(), S("325-9"));
    EXPECT_EQ(k.rsJedan.value(S("Nik_Naziv")).toString(), QString::fromUtf8("Samo prvi obračun"));

    // Again 50 characters, now with the letter outside ASCII last, so losing even the final
    // character is noticed.
    const QString druga = QString(49, QLatin1Char('7')) + QString::fromUtf8("Ž");
    r.strPartija = druga;
    r.lngVkrId = celo(S("SELECT MIN(Vkr_Id) FROM Vrste_Kredita"));
    // Setting 0 on a loan that had an account must clear the column to NULL, as checked after the
    // change.
    r.lngTrIdRadnika = 0;
    r.blnAktivan = true;
    // The record passed is the one read back, with four fields altered, since a change takes the
    // whole record.
    ASSERT_TRUE(k.Izmeni(id, r));
    const KreditRadnika p = procitaj();
    EXPECT_EQ(p.strPartija, druga);
    EXPECT_EQ(p.lngVkrId, r.lngVkrId);
    EXPECT_TRUE(k.rsJedan.value(S("Tr_Id_Radnika")).isNull());
    EXPECT_TRUE(p.blnAktivan);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The ways of payment arrive in rsLista and the kinds of loan in rsVrste, so reading one list does
// not replace the other.
TEST_F(KreditiRadnikaDb, SifarniciKredita) {
    clsKreditiRadnika k;
    k.IzlistajNacineIsplata();
    std::vector<int> nacini;
    for (RecordSet& rs = k.rsLista; !rs.Eof(); rs.MoveNext())
        nacini.push_back(rs.value(S("Nik_Id")).toInt());
    // Both the keys and their order are compared.
    EXPECT_EQ(nacini, (std::vector<int>{1, 2, 3, 4}));
    k.IzlistajVrste();
    EXPECT_GT(k.rsVrste.RecordCount(), 0);
    EXPECT_FALSE(k.rsVrste.value(S("Vkr_Naziv")).toString().isEmpty());
}

// Refused while an instalment row names the loan: the report says why, the loan stays.
TEST_F(KreditiRadnikaDb, BrisanjeKreditaSaRatama) {
    const int saRatom = kredit(zapis(ana, 10000, 3));
    const int bez = kredit(zapis(bora, 500, 1));
    rata(obracun(1, 1), saRatom, 3333.33);
    clsKreditiRadnika k;
    // The refusal is returned as false and also reported through the handler; the caller gets no
    // exception.
    EXPECT_FALSE(k.Brisi(saRatom));
    ASSERT_FALSE(poruke.poruke.empty());
    // Either the text or the displayed part of the last message may carry the reason.
    EXPECT_TRUE(poruke.poruke.back().tekst.contains(S("ne moze se obrisati")) ||
                poruke.poruke.back().prikaz.contains(S("ne moze se obrisati")));
    EXPECT_TRUE(k.Brisi(bez));
    // One loan and one instalment remain: the refused delete removed neither, and the other loan
    // went alone.
    EXPECT_EQ(celo(S("SELECT COUNT(*) FROM Krediti_Radnika")), 1);
    EXPECT_EQ(celo(S("SELECT COUNT(*) FROM Uplate_Rata_Kredita")), 1);
}

}  // namespace
