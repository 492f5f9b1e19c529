/*
 * Runs clsStavkeMagacina against a test database and checks both what its members return and what
 * they leave in the tables. The fixture inserts warehouses, locations, articles and positions with
 * plain SQL, so the class under test is not needed to prepare its own data. Each test then calls
 * the members and reads the rows back through a separate instance, which shows that the result is
 * in the database and not just in the object. The inserted rows belong to firm 1, the firm the
 * fixture puts in the session before each test.
 */
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/lokacije/clsStavkeMagacina.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

// Firm 1 is written as a literal in the INSERT statements below, so the session's lngKomId has to
// stay the same number.
class StavkeMagacinaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
    }
    void TearDown() override {
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    // The statements passed here end in RETURNING, so the scalar is the key of the new row. A
    // result that is not a number becomes 0.
    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int magacin(int redBr) {
        return id(QStringLiteral("INSERT INTO Magacini (Kom_Id, Mag_Red_Br, Mag_Naziv) VALUES (1, "
                                 ":r, :n) RETURNING Mag_Id"),
                  {{QStringLiteral("r"), redBr},
                   {QStringLiteral("n"), QStringLiteral("Magacin %1").arg(redBr)}});
    }
    // A position of a new article in the location with its totals.
    int pozicija(int zlgId, const char* sifra, double ulaz, double izlaz, double prosCen) {
        // One text is bound to the code, the old code and the name, so article "A" is also named
        // "A" when a listing shows Rob_Naziv.
        const int rob =
            id(QStringLiteral(
                   "INSERT INTO Roba (Kom_Id, Rob_Sifra, Rob_Stara_Sifra, Rob_Naziv, Tr_Id, Jm_Id) "
                   "VALUES (1, :s, :s, :s, 13, 750) RETURNING Rob_Id"),
               {{QStringLiteral("s"), QLatin1String(sifra)}});
        // The value totals are derived from quantity and average price: 10 in, 4 out at price 2
        // stores 20 and 8, a net value of 12.
        return id(QStringLiteral(
                      "INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
                      "Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl) VALUES (:z, :r, :u, :i, :c, :vu, :vi) "
                      "RETURNING Slg_Id"),
                  {{QStringLiteral("z"), zlgId},
                   {QStringLiteral("r"), rob},
                   {QStringLiteral("u"), ulaz},
                   {QStringLiteral("i"), izlaz},
                   {QStringLiteral("c"), prosCen},
                   {QStringLiteral("vu"), ulaz * prosCen},
                   {QStringLiteral("vi"), izlaz * prosCen}});
    }
    // A position of a new article in a new location.
    int pozicija(const char* sifra) {
        const int zlg =
            id(QStringLiteral("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Magacini) "
                              "VALUES (1, 1, 'L', -1) RETURNING Zlg_Id"));
        return pozicija(zlg, sifra, 0, 0, 0);
    }
    // Kol_Ul/Kol_Izl of every row of the warehouse and position, as "ul/izl".
    QStringList redovi(int magId, int slgId) {
        // A local instance does the listing, so the recordsets of the object being tested are left
        // as they were.
        clsStavkeMagacina s;
        EXPECT_TRUE(s.Izlistaj(magId, slgId));
        QStringList r;
        // With no rows the loop body is skipped and the list stays empty, which the tests use as
        // proof that nothing was written.
        for (s.rsLista.MoveFirst(); !s.rsLista.Eof(); s.rsLista.MoveNext())
            r << QStringLiteral("%1/%2")
                     .arg(s.rsLista.value(QStringLiteral("Smag_Kol_Ul")).toDouble())
                     .arg(s.rsLista.value(QStringLiteral("Smag_Kol_Izl")).toDouble());
        return r;
    }
    // Tests that end by checking its list require it to be empty, so a member that answers false
    // must do so without leaving a message here.
    test::TestRukovalac poruke;
};

// The posting members step by step on one warehouse row; the first receipt creates it, the
// other members need it and write nothing without it.
TEST_F(StavkeMagacinaDb, KnjizenjaPoKoracima) {
    const int zlg =
        id(QStringLiteral("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Magacini) "
                          "VALUES (1, 1, 'L', -1) RETURNING Zlg_Id"));
    const int mag = magacin(1);
    const int drugi = magacin(2);
    const int slg = pozicija(zlg, "A", 0, 0, 0);
    enum Clan { PU, RU, PI, RI };
    struct Korak {
        Clan clan;
        int magId;
        double kolicina;
        bool rezultat;
        QStringList stanje;  // rows of `mag` after the step
    };
    // The steps build on one another, so their order matters. The first three find no row and
    // return false; then 10 + 5 gives 15, minus 2.5 gives 12.5, and the issued side goes to 4 and
    // back to 3. The last step aims at the second warehouse and must leave the first one at
    // 12.5/3.
    const Korak koraci[] = {
        {PI, mag, 1, false, {}},           {RU, mag, 1, false, {}},
        {RI, mag, 1, false, {}},           {PU, mag, 10, true, {"10/0"}},
        {PU, mag, 5, true, {"15/0"}},      {RU, mag, 2.5, true, {"12.5/0"}},
        {PI, mag, 4, true, {"12.5/4"}},    {RI, mag, 1, true, {"12.5/3"}},
        {PI, drugi, 2, false, {"12.5/3"}},
    };
    clsStavkeMagacina s;
    for (const Korak& k : koraci) {
        bool r = false;
        switch (k.clan) {
            case PU:
                r = s.ProknjiziUlaz(k.magId, slg, k.kolicina);
                break;
            case RU:
                r = s.RasknjiziUlaz(k.magId, slg, k.kolicina);
                break;
            case PI:
                r = s.ProknjiziIzlaz(k.magId, slg, k.kolicina);
                break;
            case RI:
                r = s.RasknjiziIzlaz(k.magId, slg, k.kolicina);
                break;
        }
        EXPECT_EQ(r, k.rezultat) << int(k.clan) << " " << k.kolicina;
        // Checked after refused steps too, so a member that returns false but still writes to this
        // warehouse is caught.
        EXPECT_EQ(redovi(mag, slg), k.stanje) << int(k.clan) << " " << k.kolicina;
    }
    // The refused issue must not have created a row in the second warehouse.
    EXPECT_TRUE(redovi(drugi, slg).isEmpty());
    EXPECT_TRUE(poruke.poruke.empty());
}

// Inside a posting's transaction the rows belong to it: a rollback takes them away.
TEST_F(StavkeMagacinaDb, DeoTransakcijeKnjizenja) {
    const int mag = magacin(1);
    const int slg = pozicija("A");
    {
        Transakcija t;
        clsStavkeMagacina s;
        // The posting has to succeed first; otherwise the empty list after the block would say
        // nothing about the rollback.
        EXPECT_TRUE(s.ProknjiziUlaz(mag, slg, 3));
        t.Odbaci();
    }
    EXPECT_TRUE(redovi(mag, slg).isEmpty());
}

// Add, change, view, delete and list answer what their procedure did: a missing row is false.
TEST_F(StavkeMagacinaDb, RedoviVracajuPraviRezultat) {
    const int mag = magacin(1);
    const int slg = pozicija("A");
    clsStavkeMagacina s;
    const int smag = s.Dodaj(mag, slg, 2, 1);
    // Later calls use this id, so the test stops here if the row was not added.
    ASSERT_GT(smag, 0);
    EXPECT_EQ(redovi(mag, slg), QStringList{QStringLiteral("2/1")});
    EXPECT_TRUE(s.Izmeni(smag, 7, 3));
    EXPECT_FALSE(s.Izmeni(smag + 100, 7, 3));
    ASSERT_TRUE(s.Vidi(smag));
    // Vidi fills rsJedno, and 7 instead of the original 2 shows that Izmeni reached the table. It
    // is read before the next Vidi call.
    EXPECT_EQ(s.rsJedno.value(QStringLiteral("Smag_Kol_Ul")).toDouble(), 7);
    EXPECT_FALSE(s.Vidi(smag + 100));
    EXPECT_TRUE(s.Brisi(smag));
    // The same id a second time: the row is already gone, so the answer changes to false.
    EXPECT_FALSE(s.Brisi(smag));
    EXPECT_TRUE(redovi(mag, slg).isEmpty());
    EXPECT_TRUE(poruke.poruke.empty());
}

// The levels of the stock levels screen: grouped by location, warehouse and article with the
// warehouse balances valued at the average price; by location alone the positions' value.
TEST_F(StavkeMagacinaDb, StanjePoNivoima) {
    const int zlg =
        id(QStringLiteral("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Magacini) "
                          "VALUES (1, 1, 'Lager', -1) RETURNING Zlg_Id"));
    const int tudji =
        id(QStringLiteral("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Tudja_Roba) "
                          "VALUES (1, 2, 'Tudji', -1) RETURNING Zlg_Id"));
    const int m1 = magacin(1);
    const int m2 = magacin(2);
    const int a = pozicija(zlg, "A", 10, 4, 2);
    const int b = pozicija(zlg, "B", 5, 0, 10);
    // This position gets no warehouse row, so it is absent from the warehouse listing and counts
    // only in the value by location, as 3 * 1 = 3.
    pozicija(tudji, "C", 3, 0, 1);
    clsStavkeMagacina s;
    // Warehouse quantities of A differ from its position on purpose: 6 - 2 = 4 here against 10 - 4
    // = 6 there. The value is therefore 8 by warehouse and 12 by location, and mixing up the two
    // sources would show.
    s.Dodaj(m1, a, 6, 2);
    s.Dodaj(m2, a, 0, 0);
    s.Dodaj(m2, b, 5, 0);

    ASSERT_TRUE(s.IzlistajStanje(-1, -1, 0, 0, -1, -1));
    QStringList r;
    for (s.rsStanje.MoveFirst(); !s.rsStanje.Eof(); s.rsStanje.MoveNext())
        r << QStringLiteral("%1 %2 %3 %4 %5")
                 .arg(s.rsStanje.value(QStringLiteral("Mag_Naziv")).toString(),
                      s.rsStanje.value(QStringLiteral("Rob_Naziv")).toString(),
                      s.rsStanje.value(QStringLiteral("Rob_Jm")).toString())
                 .arg(s.rsStanje.value(QStringLiteral("Stanje")).toDouble())
                 .arg(s.rsStanje.value(QStringLiteral("Vrednost")).toDouble());
    // The comparison covers row order as well, and the row with zero balance must be listed, not
    // dropped.
    EXPECT_EQ(r,
              (QStringList{"Magacin 1 A kom 4 8", "Magacin 2 A kom 0 0", "Magacin 2 B kom 5 50"}));

    struct Slucaj {
        int vrsta;
        double vrednost;
    };
    // Kind 1 takes the location without Zlg_Tudja_Roba (12 + 50 = 62), kind 0 the flagged one (3),
    // and -1 both (65), still in a single row.
    for (const Slucaj& c : {Slucaj{1, 12 + 50}, Slucaj{0, 3}, Slucaj{-1, 65}}) {
        ASSERT_TRUE(s.IzlistajStanje(0, 0, 0, 0, 0, c.vrsta));
        ASSERT_EQ(s.rsStanje.RecordCount(), 1);
        EXPECT_TRUE(s.rsStanje.value(QStringLiteral("Stanje")).isNull()) << c.vrsta;
        EXPECT_DOUBLE_EQ(s.rsStanje.value(QStringLiteral("Vrednost")).toDouble(), c.vrednost)
            << c.vrsta;
    }
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
