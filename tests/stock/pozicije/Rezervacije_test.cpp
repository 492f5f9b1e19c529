/*
 * Checks how clsSLG turns reservations into quantities and stock lists, using an invented table in
 * place of real sales documents. The fixture registers one SQL source per reservation kind, both
 * reading that table, and the tests fill it with rows and compare what clsSLG answers.
 * Registration goes through static calls rather than the fixture object, so what SetUp registers
 * TearDown has to remove. Errors in the lists surface as messages collected by the handler, which
 * is why the tests check the message list as well as the results.
 */
#include "stock/pozicije/Rezervacije.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "stock/pozicije/clsSLG.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QDate>
#include <functional>

using namespace zorel;

namespace {

QString tRezervacije(const char* s) { return QString::fromUtf8(s); }

// Fixture documents that reserve goods, standing in for the pre-invoices and invoices of the
// sales folders.
class RezervacijeDb : public test::BazaTest {
  protected:
    // The base SetUp must come first, because the table, the sources and the location are all made
    // through its db().
    void SetUp() override {
        test::BazaTest::SetUp();
        Shema::izvrsiDdl(
            db(),
            tRezervacije(
                "CREATE TABLE Test_Rezervacije (Vrsta INTEGER, Zlg_Id INTEGER, Rob_Id INTEGER, "
                "Datum DATETIME, Rok DATETIME, Kolicina DOUBLE PRECISION);"));
        for (const auto v :
             {Rezervacije::Vrsta::Predracuni, Rezervacije::Vrsta::NeproknjizeniRacuni}) {
            Zamene zamene;
            // Both kinds share one table, so each source filters on its own Vrsta number, the same
            // int(v) that rezervisi stores. Rok is renamed to Vazi_Do in the source's result.
            Rezervacije::registruj(
                {v, tRezervacije("test"),
                 tRezervacije(
                     "SELECT Zlg_Id, Rob_Id, Datum, Rok AS Vazi_Do, Kolicina FROM Test_Rezervacije "
                     "WHERE Vrsta = ") +
                     QString::number(int(v))});
        }
        zlg_ = Sql::skalar(
                   db(),
                   tRezervacije("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                                "VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"))
                   .toInt();
    }
    // Sources are removed by kind and name before the base class finishes, so that no later test
    // sums over this table. One test has already removed the Predracuni source itself, so this
    // removal must also cope with a source that is gone.
    void TearDown() override {
        for (const auto v :
             {Rezervacije::Vrsta::Predracuni, Rezervacije::Vrsta::NeproknjizeniRacuni})
            Rezervacije::odjavi(v, tRezervacije("test"));
        test::BazaTest::TearDown();
    }
    // The code doubles as the name, and no unit is set; the min/max list test relies on an article
    // without one.
    int roba(const QString& sifra) {
        return Sql::skalar(
                   db(),
                   tRezervacije(
                       "INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV, Rob_Aktivna) "
                       "VALUES (1, 13, :s, :s2, -1) RETURNING Rob_Id"),
                   {{tRezervacije("s"), sifra}, {tRezervacije("s2"), sifra}})
            .toInt();
    }
    // Nothing is issued, so the balance of the position equals stanje.
    void pozicija(int rob, double stanje) {
        Sql::izvrsi(
            db(),
            tRezervacije(
                "INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl) VALUES (:z, "
                ":r, :k, 0)"),
            {{tRezervacije("z"), zlg_}, {tRezervacije("r"), rob}, {tRezervacije("k"), stanje}});
    }
    // The location is a parameter, not zlg_, so that a test can reserve elsewhere. A null rok
    // means the reservation has no end date.
    void rezervisi(Rezervacije::Vrsta v, int zlg, int rob, double kol, const QVariant& rok) {
        Sql::izvrsi(
            db(),
            tRezervacije(
                "INSERT INTO Test_Rezervacije (Vrsta, Zlg_Id, Rob_Id, Datum, Rok, Kolicina) "
                "VALUES (:v, :z, :r, :d, :rok, :k)"),
            {{tRezervacije("v"), int(v)},
             {tRezervacije("z"), zlg},
             {tRezervacije("r"), rob},
             {tRezervacije("d"), QDateTime(QDate::currentDate(), QTime(0, 0))},
             {tRezervacije("rok"), rok},
             {tRezervacije("k"), kol}});
    }
    // Midnight of the day pomak days from today: -1 is yesterday, 0 is today. dan(0) already lies
    // behind the clock, so a validity check against the current time instead of the date would
    // drop it.
    static QVariant dan(int pomak) {
        return QDateTime(QDate::currentDate().addDays(pomak), QTime(0, 0));
    }

    // Collects the messages raised during a test; an empty list means that nothing was reported.
    test::TestRukovalac poruke;
    int zlg_ = 0;
};

// Pre-invoices reserve while they are valid: a validity date today or later, or none.
TEST_F(RezervacijeDb, PredracuniRezervisuDokVaze) {
    const int a = roba(tRezervacije("A")), b = roba(tRezervacije("B"));
    using V = Rezervacije::Vrsta;
    rezervisi(V::Predracuni, zlg_, a, 2, dan(1));
    rezervisi(V::Predracuni, zlg_, a, 3, dan(-1));  // expired
    rezervisi(V::Predracuni, zlg_, a, 4, QVariant());
    rezervisi(V::Predracuni, zlg_, a, 1.5, dan(0));
    // This row and the next two must stay out of the sum: another location, another article,
    // another kind.
    rezervisi(V::Predracuni, zlg_ + 1, a, 10, QVariant());
    rezervisi(V::Predracuni, zlg_, b, 20, QVariant());
    rezervisi(V::NeproknjizeniRacuni, zlg_, a, 40, QVariant());
    clsSLG slg;
    // 2 + 4 + 1.5 = 7.5; the expired 3 is left out, while the row valid until today counts.
    EXPECT_DOUBLE_EQ(slg.DajKolicinuPoPredracunima(zlg_, a), 7.5);
    EXPECT_DOUBLE_EQ(slg.DajKolicinuPoPredracunima(zlg_, roba(tRezervacije("C"))), 0);
    Rezervacije::odjavi(V::Predracuni, tRezervacije("test"));
    // The rows are still in the table, but with the source removed nothing reads them, so the sum
    // falls to 0.
    EXPECT_DOUBLE_EQ(slg.DajKolicinuPoPredracunima(zlg_, a), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

// The pre-invoice chooser: every article of the firm, the balance less unposted invoices, the
// caller's condition bound; a condition on a column the lists do not know is refused.
TEST_F(RezervacijeDb, ListaZaPredracunIUslov) {
    const int a = roba(tRezervacije("A")), b = roba(tRezervacije("B"));
    pozicija(a, 10);
    // The unposted invoice names a different location, yet the list for zlg_ must show 10 - 3 = 7:
    // this deduction does not depend on the location.
    rezervisi(Rezervacije::Vrsta::NeproknjizeniRacuni, zlg_ + 5, a, 3, QVariant());
    clsSLG slg;
    slg.NapuniListuZaPredracun(zlg_);
    ASSERT_EQ(slg.rsLista.RecordCount(), 2);
    slg.rsLista.MoveFirst();
    EXPECT_EQ(slg.rsLista.value(tRezervacije("Rob_Id")).toInt(), a);
    EXPECT_DOUBLE_EQ(slg.rsLista.value(tRezervacije("Stanje")).toDouble(), 7);
    slg.rsLista.MoveNext();
    EXPECT_EQ(slg.rsLista.value(tRezervacije("Rob_Id")).toInt(), b);
    // B has no position, so its balance is null, not 0. The conditions below depend on that
    // difference.
    EXPECT_TRUE(slg.rsLista.value(tRezervacije("Stanje")).isNull());
    EXPECT_TRUE(slg.rsLista.value(tRezervacije("Slg_Id")).isNull());

    struct Slucaj {
        UslovSLG uslov;
        int redova;
    };
    // In order: B by its code; a text with quotes that, bound as a value, equals no code; a
    // balance above 5, met by A's 7 while B's null drops out; a null value, which must find B's
    // missing position although SQL equality with null matches nothing; and a column name and
    // pattern in lower case that still find A.
    const Slucaj slucajevi[] = {
        {UslovSLG{}.i(tRezervacije("Roba.Rob_Sifra"), tRezervacije("B")), 1},
        {UslovSLG{}.i(tRezervacije("Roba.Rob_Sifra"), tRezervacije("x' OR '1'='1")), 0},
        {UslovSLG{}.i(tRezervacije("Stanje"), UslovSLG::Op::Vece, 5), 1},
        {UslovSLG{}.i(tRezervacije("Stv_Lag.Slg_Id"), QVariant()), 1},
        {UslovSLG{}.i(tRezervacije("roba.rob_sifra"), UslovSLG::Op::Slicno, tRezervacije("%a%")),
         1},
    };
    for (const Slucaj& c : slucajevi) {
        slg.NapuniListuZaPredracun(zlg_, c.uslov);
        EXPECT_EQ(slg.rsLista.RecordCount(), c.redova);
    }
    EXPECT_TRUE(poruke.poruke.empty());
    // A column name cannot be bound like a value, so it has to be recognised before it enters the
    // query. These are an expression, a column of another table and a column that does not exist.
    for (const char* kolona : {"Rob_Sifra = 'B' OR 1", "Pravna_Lica.Pl_Naziv", "Roba.Nema"}) {
        slg.NapuniListuZaPredracun(zlg_, UslovSLG{}.i(tRezervacije(kolona), 1));
        // The 1 is the single row left by the last case above, not a result of the refused
        // condition.
        EXPECT_EQ(slg.rsLista.RecordCount(), 1) << kolona;  // the previous list stays
    }
    ASSERT_EQ(poruke.poruke.size(), 3u);
    EXPECT_EQ(poruke.poruke[0].naslov, tRezervacije("Stavke lagera"));
    EXPECT_EQ(poruke.poruke[0].tekst, tRezervacije("Gre{ka pri osve`avanju."));
}

// Every list runs on both engines, the ones over documents of later folders with the
// procedures those register.
TEST_F(RezervacijeDb, ListeSeIzvrsavaju) {
    const int a = roba(tRezervacije("A"));
    pozicija(a, 10);
    clsSLG slg;
    // The label identifies the failing list in the test output. All entries share one slg, so each
    // call works on the state left by the one before.
    const std::vector<std::pair<const char*, std::function<void()>>> liste{
        {"porudzba", [&] { slg.NapuniListuZaPorudzbu_Realnu(); }},
        {"maloprodaja", [&] { slg.NapuniListuZaMaloprodaju(); }},
        {"BREM", [&] { slg.NapuniListuZaMaloprodajuBREM(zlg_); }},
        {"lageri robe", [&] { slg.NapuniListuLageraPoRobiZaMaloprodaju(a); }},
        {"radni nalog", [&] { slg.NapuniListuZaRadniNalog(); }},
        {"svi lageri", [&] { slg.NapuniListuSaSvimLagerima(); }},
        {"minmax", [&] { slg.NapuniListuZaMinMaxKolicine(zlg_); }},
        {"nivelacija", [&] { slg.NapuniListuZaNivelaciju(zlg_, 13, 1); }},
        {"gde ima", [&] { slg.NadjiGdjeIma(a); }},
        {"kafic", [&] { slg.NadjiPoIDuZaKafic(a); }},
        {"FARM", [&] { slg.NapuniListuZaProveruKolicina_FARM(a); }},
    };
    for (const auto& [opis, lista] : liste) {
        lista();
        EXPECT_TRUE(poruke.poruke.empty()) << opis;
        // Cleared after each list, so that a failure is reported under its own label and not again
        // under those that follow.
        poruke.poruke.clear();
    }
    slg.NadjiGdjeIma(a);
    // This result is read from rsIzbor, not from rsLista; the article has stock in one location,
    // hence one row.
    EXPECT_EQ(slg.rsIzbor.RecordCount(), 1);
    slg.NapuniListuZaMinMaxKolicine(zlg_);
    EXPECT_EQ(slg.rsLista.RecordCount(), 1);  // the article has no unit: listed all the same
    slg.NapuniListuZaRadniNalog();
    // Stops the test here if the row is missing, since the next line reads its value.
    ASSERT_EQ(slg.rsLista.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(slg.rsLista.value(tRezervacije("Stanje")).toDouble(), 10);
    // The returns list comes with the invoices' folders: incoming invoice 1 has no lines.
    slg.NapuniListuZaPovratnice(zlg_, 1, 0);
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_EQ(slg.rsLista.RecordCount(), 0);
}

}  // namespace
