// The order class: the number a new order is offered in today's year, the header and its lines
// saved as given (cents and fractional quantities), changes and deletes that report a missing
// row as a failure, the add on the transfer database writing only there, the list's values after
// the rebate and its filters, and the order's delete with its lines, refused while a document names
// it.
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <map>

using namespace zorel;

namespace {

// Fixture for the order tests, worked under firm 1 with the clock held in June 2011. Each test
// starts with one buyer and one article; orders are made by the tests themselves, so counts over
// whole tables can be exact.
class PorudzbaKupcaDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        // The offered number carries the year and the header takes today's date, so the expected
        // "/11" and 20 June 2011 hold only while the clock is fixed here.
        Sat::postavi([] { return QDateTime(QDate(2011, 6, 20), QTime(9, 0)); });
        kupac = broj(
                    "INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K1', 'Kupac') "
                    "RETURNING Pl_Id")
                    .toInt();
        roba = broj(
                   "INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 13, 'A', "
                   "'A') RETURNING Rob_Id")
                   .toInt();
    }
    void TearDown() override {
        // Replaces the fixed clock with an empty function before the base is torn down, so that
        // the 2011 time set above isn't carried into the next test.
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // Gives the single value of a query as a QVariant, so a caller can test it for Null before
    // converting. It also runs the inserts, whose RETURNING clause hands back the new row's id.
    QVariant broj(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), QString::fromUtf8(sql), v);
    }
    int kupac = 0, roba = 0;
};

TEST_F(PorudzbaKupcaDb, SledeciBrojUTekucojGodini) {
    struct Slucaj {
        const char* postojeci;  // the last order's number; nullptr: none
        const char* datum;
        int redBr;
        const char* brDok;
    };
    // Last year's orders start the count anew.
    const Slucaj slucajevi[] = {{nullptr, nullptr, 1, "0001/11"},
                                {"0009/11", "2011-03-01 00:00:00", 10, "0010/11"},
                                {"0099/10", "2010-12-31 00:00:00", 1, "0001/11"}};
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.brDok);
        // Each case must see only its own row, or the order left by the case before would take
        // part in the count.
        Sql::izvrsi(db(), s("DELETE FROM Zi_Por"));
        // The stored ordinal is one below the expected one: with redBr 10 the row gets 9 and the
        // number "0009/11", and the next order is offered 10 and "0010/11". With nullptr the table
        // stays empty and the count starts at 1.
        if (c.postojeci)
            Sql::izvrsi(db(),
                        s("INSERT INTO Zi_Por (Kom_Id, Zipor_Red_Br, Zipor_Br_Dok, Zipor_Datum) "
                          "VALUES (1, :r, :b, :d)"),
                        {{s("r"), c.redBr - 1}, {s("b"), s(c.postojeci)}, {s("d"), s(c.datum)}});
        ZaglavljePorudzbe z;
        clsPorudzbaKupca::PostaviInicijalneVrednosti(z);
        EXPECT_EQ(z.redBr, c.redBr);
        EXPECT_EQ(z.brDok, s(c.brDok));
        // A new order starts active and reserving goods, but not realised; the add and the delete
        // below are tested on headers with these values.
        EXPECT_TRUE(z.aktivna && z.rezervisatiRobu && !z.realizovana);
        EXPECT_EQ(z.datum.date(), QDate(2011, 6, 20));
    }
}

TEST_F(PorudzbaKupcaDb, ZaglavljeIStavkeKakoSuDati) {
    clsPorudzbaKupca p;
    ZaglavljePorudzbe z;
    clsPorudzbaKupca::PostaviInicijalneVrednosti(z);
    z.plId = kupac;
    z.napomena = s("Napomena");
    z.kurs = 117.25;
    const int zipor = p.Dodaj(z);
    // Every later step works on this id, so the test stops here if the add failed instead of going
    // on with an id that names no order.
    ASSERT_GT(zipor, 0);
    // Four columns are checked in one number. Firm 1 gives 1000, the active flag stored as -1
    // gives -100, the realised flag 0 gives 0 and the reserving flag -1 gives -1, so 899 is
    // expected. The firm isn't set on the header: it comes from the session.
    EXPECT_EQ(broj("SELECT Kom_Id * 1000 + Zipor_Aktivna * 100 + Zipor_Realizovana * 10 + "
                   "Zipor_Rezervisati_Robu FROM Zi_Por WHERE Zipor_Id = :z",
                   {{s("z"), zipor}})
                  .toInt(),
              1000 - 100 - 1);
    // Unset ids are stored as Null.
    EXPECT_TRUE(broj("SELECT Pj_Id FROM Zi_Por WHERE Zipor_Id = :z", {{s("z"), zipor}}).isNull());

    struct Stavka {
        double kolicina, cena, rabat;
    };
    // The amounts are picked so that rounding on the way in would show: 3.333 * 99.99 is
    // 333.26667, the second line after 10 percent rebate is 224.9775, and the third is a single
    // cent.
    const Stavka stavke[] = {{3.333, 99.99, 0}, {2.5, 99.99, 10}, {1, 0.01, 0}};
    std::vector<int> ids;
    for (const Stavka& c : stavke) {
        StavkaPorudzbe st;
        st.ziporId = zipor;
        st.robId = roba;
        // The ordinal is asked for anew before each insert, since it depends on the lines already
        // stored. The three passes get 1, 2 and 3, which the MAX below confirms.
        st.redBr = clsPorudzbaKupca::SledeciRedBrStavke(zipor);
        st.kolicina = c.kolicina;
        st.cena = c.cena;
        st.rabat = c.rabat;
        ids.push_back(p.DodajStavku(st));
        ASSERT_GT(ids.back(), 0);
    }
    EXPECT_EQ(
        broj("SELECT MAX(Sipor_Red_Br) FROM Si_Por WHERE Zipor_Id = :z", {{s("z"), zipor}}).toInt(),
        3);
    // The sum must be 558.25417. With a tolerance of 1e-9, a line rounded to 333.27 or a quantity
    // cut to two decimals would fail the test.
    EXPECT_NEAR(broj("SELECT SUM(Sipor_Kolicina * Sipor_Cena * (100 - Sipor_Rabat) / 100) FROM "
                     "Si_Por WHERE Zipor_Id = :z",
                     {{s("z"), zipor}})
                    .toDouble(),
                3.333 * 99.99 + 2.5 * 99.99 * 0.9 + 0.01, 1e-9);

    // A change keeps the line's order; a missing row is a failure.
    StavkaPorudzbe izmena;
    izmena.robId = roba;
    izmena.redBr = 1;
    izmena.kolicina = 0.5;
    izmena.cena = 12.34;
    EXPECT_TRUE(p.IzmeniStavku(ids[0], izmena));
    // izmena.ziporId was never set, so finding the line still under its order shows that the
    // change doesn't write that field.
    EXPECT_EQ(broj("SELECT Zipor_Id FROM Si_Por WHERE Sipor_Id = :i", {{s("i"), ids[0]}}).toInt(),
              zipor);
    EXPECT_FALSE(p.IzmeniStavku(ids.back() + 100, izmena));
    EXPECT_TRUE(p.BrisiStavku(ids[2]));
    // The same id a second time: the row is gone by now, so the delete has nothing to remove and
    // must say so.
    EXPECT_FALSE(p.BrisiStavku(ids[2]));
    // z still holds the values the order was added with, so the change rewrites the header with
    // the rate 117.25 and only the realised flag differs. The count of 1 below checks both, and
    // that the failed change added no such row.
    z.realizovana = true;
    EXPECT_TRUE(p.Izmeni(zipor, z));
    EXPECT_FALSE(p.Izmeni(zipor + 100, z));
    EXPECT_EQ(
        broj("SELECT COUNT(*) FROM Zi_Por WHERE Zipor_Realizovana <> 0 AND Zipor_Kurs = 117.25")
            .toInt(),
        1);
}

TEST_F(PorudzbaKupcaDb, BrisiSaStavkamaOsimKadGaDokumentImenuje) {
    struct Slucaj {
        const char* imenuje;  // the document naming the order; nullptr: none
        bool obrisana;
    };
    const Slucaj slucajevi[] = {{nullptr, true},
                                {"INSERT INTO Zi_Rac (Kom_Id, Zipor_Id) VALUES (1, :z)", false},
                                {"INSERT INTO Zim_Rac (Kom_Id, Zipor_Id) VALUES (1, :z)", false},
                                {"INSERT INTO Zi_Otp (Kom_Id, Zipor_Id) VALUES (1, :z)", false}};
    // A refused order stays in the tables, so every pass makes a new one and later counts are
    // limited to its id. Each naming table is tried alone, because one document of any of the
    // three kinds must be enough to block the delete.
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.imenuje ? c.imenuje : "none");
        clsPorudzbaKupca p;
        ZaglavljePorudzbe z;
        clsPorudzbaKupca::PostaviInicijalneVrednosti(z);
        const int zipor = p.Dodaj(z);
        ASSERT_GT(zipor, 0);
        StavkaPorudzbe st;
        st.ziporId = zipor;
        st.robId = roba;
        st.kolicina = 3.333;
        st.cena = 99.99;
        ASSERT_GT(p.DodajStavku(st), 0);
        if (c.imenuje) Sql::izvrsi(db(), s(c.imenuje), {{s("z"), zipor}});
        // Created just before the delete, so that the messages it holds come from that call and
        // not from the preparation.
        test::TestRukovalac poruke;
        EXPECT_EQ(p.Brisi(zipor), c.obrisana);
        const Sql::Vezivanja v{{s("z"), zipor}};
        // One header and one line give 2 when the delete is refused. A result of 1 would mean that
        // the lines were removed although the header had to stay.
        EXPECT_EQ(broj("SELECT COUNT(*) FROM Zi_Por WHERE Zipor_Id = :z", v).toInt() +
                      broj("SELECT COUNT(*) FROM Si_Por WHERE Zipor_Id = :z", v).toInt(),
                  c.obrisana ? 0 : 2);
        if (c.obrisana) {
            EXPECT_TRUE(poruke.poruke.empty());
        } else {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke.front().tekst, s("Neuspe{no brisanje"));
        }
    }
}

TEST_F(PorudzbaKupcaDb, ListaVrednostiIFilteri) {
    const int drugi = broj(
                          "INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K2', 'Drugi') "
                          "RETURNING Pl_Id")
                          .toInt();
    const int pdv =
        broj(
            "INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis) VALUES ('P2', 20, 'P') "
            "RETURNING Por_Id")
            .toInt();
    clsPorudzbaKupca p;
    // Dodaj takes the firm from the session and not from the header, so the session is switched
    // for the add and set back to 1; otherwise the lists below would be read for the wrong firm.
    const auto porudzba = [&](int pl, int kom = 1) {
        ZaglavljePorudzbe z;
        z.plId = pl;
        sesija().lngKomId = kom;
        const int id = p.Dodaj(z);
        sesija().lngKomId = 1;
        return id;
    };
    const int saStavkama = porudzba(kupac);
    const int bezStavki = porudzba(drugi);
    test::dodajFirmu(db(), 2);
    porudzba(kupac, 2);  // another firm's
    struct Stavka {
        int porId;
        double kolicina, cena, rabat;
    };
    // One line has 20 percent tax and the other no tax row at all (porId 0). The second must still
    // count in the value with tax, as if its rate were 0.
    for (const Stavka& c : {Stavka{pdv, 2.5, 99.99, 10}, Stavka{0, 3.333, 99.99, 0}}) {
        StavkaPorudzbe st;
        st.ziporId = saStavkama;
        st.robId = roba;
        st.porId = c.porId;
        st.kolicina = c.kolicina;
        st.cena = c.cena;
        st.rabat = c.rabat;
        ASSERT_GT(p.DodajStavku(st), 0);
    }
    // Zero for the article and for the buyer means no filter, so this lists the firm's orders,
    // with the result left in p.rsZlista.
    p.Izlistaj(0, 0);
    std::map<int, std::vector<QVariant>> redovi;
    // The rows are keyed by order id, so the checks don't depend on the order in which the list
    // returns them.
    for (; !p.rsZlista.Eof(); p.rsZlista.MoveNext())
        redovi[p.rsZlista.value(s("Zipor_Id")).toInt()] = {
            p.rsZlista.value(s("Vrednost_Bez_PDV")), p.rsZlista.value(s("Vrednost")),
            p.rsZlista.value(s("Placeno")), p.rsZlista.value(s("Broj_Rata")),
            p.rsZlista.value(s("Pl_Naziv"))};
    ASSERT_EQ(redovi.size(), 2u);
    const double osnovica = 2.5 * 99.99 * 0.9;
    // Without tax: 224.9775 + 333.26667 = 558.24417. With tax, only the first line grows: 269.973
    // + 333.26667 = 603.23967.
    EXPECT_NEAR(redovi[saStavkama][0].toDouble(), osnovica + 3.333 * 99.99, 1e-9);
    EXPECT_NEAR(redovi[saStavkama][1].toDouble(), osnovica * 1.2 + 3.333 * 99.99, 1e-9);
    EXPECT_EQ(redovi[saStavkama][4].toString(), s("Kupac"));
    // An order without lines stays in the list, with Null and not 0 as its values; the number of
    // instalments, being a count, is 0.
    EXPECT_TRUE(redovi[bezStavki][0].isNull());
    EXPECT_TRUE(redovi[bezStavki][1].isNull());
    EXPECT_TRUE(redovi[bezStavki][2].isNull());
    EXPECT_EQ(redovi[bezStavki][3].toInt(), 0);

    struct Filter {
        int robId, plId;
        std::vector<int> ocekivane;
    };
    // The two filters narrow the list together: the article and the second buyer each find an
    // order alone, but that buyer's order has no lines, so both at once find none.
    const Filter filteri[] = {{0, drugi, {bezStavki}},
                              {roba, 0, {saStavkama}},
                              {roba, kupac, {saStavkama}},
                              {roba, drugi, {}}};
    for (const Filter& f : filteri) {
        p.Izlistaj(f.robId, f.plId);
        std::vector<int> ids;
        for (; !p.rsZlista.Eof(); p.rsZlista.MoveNext())
            ids.push_back(p.rsZlista.value(s("Zipor_Id")).toInt());
        EXPECT_EQ(ids, f.ocekivane) << f.robId << " " << f.plId;
    }
}

TEST_F(PorudzbaKupcaDb, DodajNaPrenosuPiseSamoTamo) {
    // The transfer database is a second SQLite file in the test's folder, opened here under its
    // own connection name so that the test can prepare it and read it back. The session gets the
    // same connection string, which is how the order class finds it.
    const QString kon = s("Provider=SQLite;Data Source=") + folder() + s("/prenos.db");
    QSqlDatabase prenos = modBaza::otvori(s("prenosPorudzbi"), kon, true);
    test::dodajFirmu(prenos, 1);
    sesija().strKonekcijaZaPrenos = kon;
    clsPorudzbaKupca p;
    ZaglavljePorudzbe z;
    clsPorudzbaKupca::PostaviInicijalneVrednosti(z);
    z.kurs = -1;
    const int zipor = p.Dodaj(z, true);
    EXPECT_GT(zipor, 0);
    StavkaPorudzbe st;
    st.ziporId = zipor;
    st.kolicina = 3.333;
    st.cena = 99.99;
    EXPECT_GT(p.DodajStavkuNaServer(st), 0);
    // The order just added took ordinal 1 of 2011, so 2 comes next. Nothing was added for 2010, so
    // that year starts at 1.
    EXPECT_EQ(p.SledeciRbrNaServeruZaPrenos(2011), 2);
    EXPECT_EQ(p.SledeciRbrNaServeruZaPrenos(2010), 1);
    EXPECT_EQ(
        broj("SELECT COUNT(*) FROM Zi_Por").toInt() + broj("SELECT COUNT(*) FROM Si_Por").toInt(),
        0);
    // The join counts the line only if its header exists in the transfer database too, so the sum
    // of 333.26667 proves that the two belong together there.
    EXPECT_NEAR(Sql::skalar(prenos, s("SELECT SUM(Sipor_Kolicina * Sipor_Cena) FROM Si_Por "
                                      "JOIN Zi_Por ON Zi_Por.Zipor_Id = Si_Por.Zipor_Id"))
                    .toDouble(),
                3.333 * 99.99, 1e-9);
    sesija().strKonekcijaZaPrenos.clear();
    // Qt expects no handle to a connection to be held when it is removed, so the local one is let
    // go before the connection is closed by name.
    prenos = QSqlDatabase();
    modBaza::zatvori(s("prenosPorudzbi"));
}

}  // namespace

namespace {

// With instalments kept, the list sums the payments linked to the
// order's instalments, in the currency through each statement's rate; a statement at rate 0
// leaves its payment out of the currency sum instead of failing the list.
TEST_F(PorudzbaKupcaDb, PlacenoKrozRate) {
    clsPorudzbaKupca p;
    ZaglavljePorudzbe z;
    z.plId = kupac;
    // Two orders from the same header: the first gets instalments and payments, the second none,
    // to show what the list gives for an unpaid order.
    const int zipor = p.Dodaj(z);
    const int bez = p.Dodaj(z);
    ASSERT_GT(zipor, 0);
    std::vector<int> rate;
    // Three instalments, though the payments below touch only the first two; the expected 3 thus
    // counts instalments and not payments.
    for (int i = 0; i < 3; ++i)
        rate.push_back(
            broj("INSERT INTO Rate (Zipor_Id) VALUES (:z) RETURNING Rata_Id", {{s("z"), zipor}})
                .toInt());
    struct Uplata {
        int rata;     // the index of the instalment
        double kurs;  // the statement's; 0 for a payment without a statement
        double iznos;
    };
    const Uplata uplate[] = {{0, 117, 1170.35}, {1, 0, 99.99}, {1, -1, 0.01}};
    for (const Uplata& u : uplate) {
        QVariant siz;
        // A negative rate means no statement: siz stays Null and the payment is stored without
        // one. A rate of 0 does make a statement, which is the case where dividing by the rate
        // must be avoided.
        if (u.kurs >= 0) {
            const int ziz = broj(
                                "INSERT INTO Zag_Izv (Kom_Id, Ziz_Kurs) VALUES (1, :k) RETURNING "
                                "Ziz_Id",
                                {{s("k"), u.kurs}})
                                .toInt();
            siz =
                broj("INSERT INTO Stv_Izv (Ziz_Id) VALUES (:z) RETURNING Siz_Id", {{s("z"), ziz}});
        }
        Sql::izvrsi(db(),
                    s("INSERT INTO Uplate (Siz_Id, Rata_Id, Upl_Potrazuje) VALUES (:s, :r, :i)"),
                    {{s("s"), siz}, {s("r"), rate[u.rata]}, {s("i"), u.iznos}});
    }
    p.Izlistaj(0, kupac);
    std::map<int, std::vector<QVariant>> redovi;
    for (; !p.rsZlista.Eof(); p.rsZlista.MoveNext())
        redovi[p.rsZlista.value(s("Zipor_Id")).toInt()] = {p.rsZlista.value(s("Placeno")),
                                                           p.rsZlista.value(s("Placeno_EUR")),
                                                           p.rsZlista.value(s("Broj_Rata"))};
    ASSERT_EQ(redovi.size(), 2u);
    // All three payments count here: 1170.35 + 99.99 + 0.01 = 1270.35. In the currency only the
    // first does, 1170.35 / 117, about 10.003, as the others have a rate of 0 or no statement.
    EXPECT_NEAR(redovi[zipor][0].toDouble(), 1270.35, 1e-9);
    EXPECT_NEAR(redovi[zipor][1].toDouble(), 1170.35 / 117, 1e-9);
    EXPECT_EQ(redovi[zipor][2].toInt(), 3);
    EXPECT_TRUE(redovi[bez][0].isNull());
    EXPECT_TRUE(redovi[bez][1].isNull());
    EXPECT_EQ(redovi[bez][2].toInt(), 0);
}

}  // namespace
