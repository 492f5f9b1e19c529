// The order read back and turned into a wholesale invoice: one order with its names and values,
// its lines with tax and the quantity delivered, the lists for the transfer and the delivery,
// and the invoice from the firm's first location and own account, priced by the location, the
// rebate carried, whole or nothing with the order realised with it.
#include "core/Sat.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/TestKuka.h"
#include "data/Zaokruzi.h"
#include "sales/izlazne/clsZir.h"
#include "sales/porudzbe/clsPorudzbaKupca.h"
#include "tests/support/BazaTest.h"
#include "tests/support/SvakaTacka.h"
#include "tests/support/TestRukovalac.h"

using namespace zorel;

namespace {

// Fixture with what an invoice made from an order draws on: the firm's bank accounts, a buyer with
// a business unit, a salesperson, a tax rate, two locations and three articles. The helpers below
// make orders and read back the state that the tests compare.
class PorudzbaUVeleprodajniDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
        Sat::postavi([] { return QDateTime(QDate(2011, 6, 20), QTime(9, 0)); });
        // The accounts hang on the firm's own legal person, not on the firm's id, so that id is
        // looked up first.
        const int plFirme = id("SELECT Pl_Id FROM Komitenti WHERE Kom_Id = 1");
        // The account of the lower ordinal is the invoice's, whatever its id.
        id("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj, Tr_Red_Br) VALUES (:p, '160-2', 2) "
           "RETURNING Tr_Id",
           {{s("p"), plFirme}});
        racunFirme =
            id("INSERT INTO Tekuci_Racuni (Pl_Id, Tr_Broj, Tr_Red_Br) VALUES (:p, '160-1', 1) "
               "RETURNING Tr_Id",
               {{s("p"), plFirme}});
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv, Pl_PIB) VALUES ('K1', 'Kupac', "
               "'101') RETURNING Pl_Id");
        pj =
            id("INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) VALUES (:p, 3, "
               "'Radnja') RETURNING Pj_Id",
               {{s("p"), kupac}});
        prodavac =
            id("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES ('Petrovic', 'Ana') "
               "RETURNING Fl_Id");
        stopa =
            id("INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis) VALUES ('T2', 20, "
               "'PDV') RETURNING Por_Id");
        // The location with ordinal 1 is the one the invoice must choose. It starts without
        // selling prices; the pricing test switches that flag itself.
        prvi =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
               "Zlg_Veleprodaja, Zlg_Prod_Cen) VALUES (1, 1, 'Prvi', -1, -1, 0) RETURNING "
               "Zlg_Id");
        // A second active wholesale location, so that choosing the first one is a real choice. Its
        // id isn't kept because no check needs it.
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, Zlg_Veleprodaja) "
           "VALUES (1, 2, 'Drugi', -1, -1) RETURNING Zlg_Id");
        // The price is worked out before the article is added to the vector, so roba.size() is 0,
        // 1 and 2, and A, B and C cost 10.01, 10.02 and 10.03. Distinct prices show which article
        // a line's price came from.
        for (const char* sifra : {"A", "B", "C"})
            roba.push_back(
                id("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV, "
                   "Rob_Cena) VALUES (1, 13, :p, :s, :s, :c) RETURNING Rob_Id",
                   {{s("p"), stopa},
                    {s("s"), s(sifra)},
                    {s("c"), 10.0 + 0.01 * int(roba.size() + 1)}}));
    }
    void TearDown() override {
        // GoogleTest runs TearDown even when an ASSERT ended the test early, so whatever a
        // broken-off test left in TestKuka is cleared here as well.
        TestKuka::resetuj();
        Sat::postavi({});
        BazaTest::TearDown();
    }
    // Converts straight to int, so a Null in the column reads as 0 and can't be told from a stored
    // 0.
    int id(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), s(sql), v).toInt();
    }
    double broj(const char* sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), s(sql), v).toDouble();
    }
    // An active order of the buyer due on 5.7.2011 at 14:30, with lines (article index,
    // quantity, price, rebate).
    struct Linija {
        // An index into the fixture's roba vector (0 for A, 1 for B, 2 for C), not an article id.
        int roba;
        double kolicina, cena, rabat;
    };
    // Adds the header first, because its id is needed by each line. The checks are EXPECT and not
    // ASSERT since a fatal assertion can't be used in a function that returns a value; a failed
    // add is therefore reported, and the function goes on.
    int porudzba(const std::vector<Linija>& linije) {
        clsPorudzbaKupca p;
        ZaglavljePorudzbe z;
        clsPorudzbaKupca::PostaviInicijalneVrednosti(z);
        z.plId = kupac;
        z.pjId = pj;
        z.flIdProdavac = prodavac;
        // The time of day is there on purpose: the invoice is expected to keep only the date of
        // it.
        z.valuta = QDateTime(QDate(2011, 7, 5), QTime(14, 30));
        const int zipor = p.Dodaj(z);
        EXPECT_GT(zipor, 0);
        for (const Linija& l : linije) {
            StavkaPorudzbe st;
            st.ziporId = zipor;
            st.robId = roba[l.roba];
            st.porId = stopa;
            // Taken per line after the earlier ones are stored, so ordinals follow the order of
            // the list and the tests can match invoice lines by position.
            st.redBr = clsPorudzbaKupca::SledeciRedBrStavke(zipor);
            st.kolicina = l.kolicina;
            st.cena = l.cena;
            st.rabat = l.rabat;
            EXPECT_GT(p.DodajStavku(st), 0);
        }
        return zipor;
    }
    // Compared with 0 and not with 1, because a true flag is stored as -1.
    bool realizovana(int zipor) {
        return id("SELECT Zipor_Realizovana FROM Zi_Por WHERE Zipor_Id = :z", {{s("z"), zipor}}) !=
               0;
    }
    // One text for the contents of the tables that making an invoice may change. The orders are
    // among them because the realised flag is set along with the invoice, so two equal results
    // mean that neither was touched.
    QString otisak() {
        return test::otisakTabela(db(), {s("Zi_Rac"), s("Si_Rac"), s("Ir_Prihodi"), s("Zi_Por")});
    }

    int racunFirme = 0, kupac = 0, pj = 0, prodavac = 0, stopa = 0, prvi = 0;
    std::vector<int> roba;
};

TEST_F(PorudzbaUVeleprodajniDb, PorudzbaIStavkeProcitane) {
    const int zipor = porudzba({{0, 2.5, 99.99, 10}, {1, 3.333, 12.34, 0}});
    const int zo = id("INSERT INTO Zi_Otp (Kom_Id, Zipor_Id) VALUES (1, :z) RETURNING Zo_Id",
                      {{s("z"), zipor}});
    // Half of the first line's 2.5 is delivered. The delivery line names the article and not the
    // order's line, so the two are matched through the order on the delivery's header.
    Sql::izvrsi(db(), s("INSERT INTO Si_Otp (Zo_Id, Rob_Id, So_Kolicina) VALUES (:o, :r, 1.25)"),
                {{s("o"), zo}, {s("r"), roba[0]}});
    clsPorudzbaKupca p;
    p.Vidi(zipor);
    ASSERT_EQ(p.rsZJedno.RecordCount(), 1);
    EXPECT_EQ(p.rsZJedno.value(s("Pj_Naziv")).toString(), s("Radnja"));
    EXPECT_EQ(p.rsZJedno.value(s("Prodavac")).toString(), s("Petrovic Ana"));
    // 224.9775 + 41.12922 = 266.10672 without tax and 319.328064 with it. Neither is rounded to
    // the cent, unlike the amounts of an invoice.
    EXPECT_NEAR(p.rsZJedno.value(s("Vrednost_Bez_PDV")).toDouble(),
                2.5 * 99.99 * 0.9 + 3.333 * 12.34, 1e-9);
    EXPECT_NEAR(p.rsZJedno.value(s("Vrednost")).toDouble(),
                (2.5 * 99.99 * 0.9 + 3.333 * 12.34) * 1.2, 1e-9);

    p.IzlistajStavke(zipor);
    ASSERT_EQ(p.rsSlista.RecordCount(), 2);
    p.rsSlista.MoveFirst();
    EXPECT_EQ(p.rsSlista.value(s("Rob_Sifra")).toString(), s("A"));
    EXPECT_NEAR(p.rsSlista.value(s("Sipor_Vrednost")).toDouble(), 2.5 * 99.99 * 0.9, 1e-9);
    // On the base of 224.9775 the tax is 44.9955 and the value with tax 269.973.
    EXPECT_NEAR(p.rsSlista.value(s("Porez")).toDouble(), 2.5 * 99.99 * 0.9 * 0.2, 1e-9);
    EXPECT_NEAR(p.rsSlista.value(s("Vrednost_Sa_PDV")).toDouble(), 2.5 * 99.99 * 0.9 * 1.2, 1e-9);
    EXPECT_NEAR(p.rsSlista.value(s("Isporuceno")).toDouble(), 1.25, 1e-12);
    const int sipor = p.rsSlista.value(s("Sipor_Id")).toInt();
    p.VidiStavku(sipor);
    ASSERT_EQ(p.rsSJedno.RecordCount(), 1);
    EXPECT_NEAR(p.rsSJedno.value(s("Sipor_Kolicina")).toDouble(), 2.5, 1e-12);

    // To deliver: the first line's rest and the whole second line; to transfer: the order.
    p.IzlistajZaIsporuku(0, 0);
    EXPECT_EQ(p.rsZlista.RecordCount(), 2);
    p.IzlistajZaPrenos();
    EXPECT_EQ(p.rsZlista.RecordCount(), 1);
    EXPECT_EQ(p.DajBrojPoslovnihJedinicaIzStavki(zipor), 1);
    // Only this one open order asks for article B, so the ordered quantity is its line's 3.333.
    EXPECT_NEAR(p.DajPorucenuKolicinu(roba[1], false), 3.333, 1e-12);
    EXPECT_EQ(p.NadjiKupcaStana(roba[0]), kupac);
    EXPECT_EQ(p.NadjiPoRobi(roba[0]), zipor);
    // Article C is on no order, and 0 is the answer for nothing found.
    EXPECT_EQ(p.NadjiPoRobi(roba[2]), 0);
    // Once realised, the order must leave the transfer list and stop holding its quantity, so the
    // same two queries are asked again.
    clsPorudzbaKupca::OznaciRealizovanu(zipor);
    p.IzlistajZaPrenos();
    EXPECT_EQ(p.rsZlista.RecordCount(), 0);
    EXPECT_NEAR(p.DajPorucenuKolicinu(roba[1], false), 0, 1e-12);
}

TEST_F(PorudzbaUVeleprodajniDb, VeleprodajniRacunPoCeniLagera) {
    struct Slucaj {
        const char* opis;
        bool prodajneCene;  // the first location holds goods at selling prices
        // With selling prices, A takes 120.50 from its only position, while B and C count as 0
        // there and fall back on the order's 12.34 and 0.99. Without them the three take the
        // articles' own prices, 10.01 to 10.03, and the order's prices aren't used.
        double cene[3];     // the invoice's price of each line
    };
    // A: a position at 120.50; B: two positions (counted as selling price 0); C: a position at
    // selling price 0.
    const Slucaj slucajevi[] = {{"prodajne cene", true, {120.50, 12.34, 0.99}},
                                {"bez prodajnih cena", false, {10.01, 10.02, 10.03}}};
    // The positions are stored once and serve both cases; only the location's flag changes between
    // them, so a different price can come from nothing else.
    Sql::izvrsi(db(),
                s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Prod_Cen) VALUES (:z, :a, "
                  "120.5), (:z, :b, 130), (:z, :b, 140), (:z, :c, 0)"),
                {{s("z"), prvi}, {s("a"), roba[0]}, {s("b"), roba[1]}, {s("c"), roba[2]}});
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Prod_Cen = :p WHERE Zlg_Id = :z"),
                    {{s("p"), c.prodajneCene ? -1 : 0}, {s("z"), prvi}});
        const int zipor = porudzba({{0, 3.333, 99.99, 10}, {1, 2.5, 12.34, 0}, {2, 1, 0.99, 0}});
        const int zirId = clsPorudzbaKupca().NapraviVeleprodajniRacun(zipor, {}, {}, 0);
        ASSERT_GT(zirId, 0);
        EXPECT_TRUE(realizovana(zipor));
        const Sql::Vezivanja z{{s("z"), zirId}};
        // The location and the account below are the ones with ordinal 1. The account was inserted
        // second, so taking the lowest id would give the wrong one.
        EXPECT_EQ(id("SELECT Zlg_Id FROM Zi_Rac WHERE Zir_Id = :z", z), prvi);
        EXPECT_EQ(id("SELECT Tr_Id FROM Zi_Rac WHERE Zir_Id = :z", z), racunFirme);
        EXPECT_EQ(id("SELECT Npl_Id FROM Zi_Rac WHERE Zir_Id = :z", z), 1);
        EXPECT_EQ(id("SELECT Zipor_Id FROM Zi_Rac WHERE Zir_Id = :z", z), zipor);
        EXPECT_EQ(id("SELECT Pj_Id_Kupca FROM Zi_Rac WHERE Zir_Id = :z", z), pj);
        EXPECT_EQ(id("SELECT Fl_Id_Akviziter FROM Zi_Rac WHERE Zir_Id = :z", z), prodavac);
        // The order is due on 5 July at 14:30, the invoice on the same day at midnight.
        EXPECT_EQ(
            Sql::skalar(db(), s("SELECT Zir_Valuta FROM Zi_Rac WHERE Zir_Id = :z"), z).toDateTime(),
            QDateTime(QDate(2011, 7, 5), QTime(0, 0)));
        RecordSet st = Sql::upit(db(),
                                 s("SELECT Sir_Cena, Sir_Rabat, Sir_Kolicina, Sir_Porez, "
                                   "Sir_Vrednost FROM Si_Rac WHERE Zir_Id = :z ORDER BY "
                                   "Sir_Red_Br"),
                                 z);
        ASSERT_EQ(st.RecordCount(), 3);
        st.MoveFirst();
        for (double cena : c.cene) {
            EXPECT_NEAR(st.value(s("Sir_Cena")).toDouble(), cena, 1e-9);
            st.MoveNext();
        }
        // The price loop has run past the last line, so the cursor goes back to the first, the one
        // with a rebate and a fractional quantity.
        st.MoveFirst();
        // The base and tax each to the cent.
        const double osnovica = 3.333 * c.cene[0] * 0.9, porez = ZaokruziNaParno(osnovica * 0.2, 2);
        EXPECT_NEAR(st.value(s("Sir_Rabat")).toDouble(), 10, 1e-12);
        EXPECT_NEAR(st.value(s("Sir_Kolicina")).toDouble(), 3.333, 1e-12);
        EXPECT_NEAR(st.value(s("Sir_Porez")).toDouble(), porez, 1e-9);
        // At 120.50 the base is 361.46385, so 361.46, and the tax 72.29277, so 72.29, which gives
        // 433.75. Rounding only the total would give 433.76, so the check tells the two ways
        // apart.
        EXPECT_NEAR(st.value(s("Sir_Vrednost")).toDouble(), ZaokruziNaParno(osnovica, 2) + porez,
                    1e-9);
    }
}

TEST_F(PorudzbaUVeleprodajniDb, VeleprodajniRacunCeoIliNista) {
    // Collects the messages of the whole test, so the failures provoked below can be read from it.
    test::TestRukovalac r;
    const int zipor = porudzba({{0, 3.333, 99.99, 10}, {1, 2.5, 12.34, 0}, {2, 1, 0.99, 0}});
    // The first function gives the state to compare, the second is the step under test, which
    // counts as done when an invoice id above 0 comes back. The result must be above 0, and the
    // order must be realised afterwards.
    EXPECT_GT(
        test::uSvakojTacki(
            [&] { return otisak(); },
            [&] { return clsPorudzbaKupca().NapraviVeleprodajniRacun(zipor, {}, {}, 0) > 0; }),
        0);
    EXPECT_TRUE(realizovana(zipor));

    // No own bank account: nothing made, the order unrealised, the report under the member.
    const int druga = porudzba({{0, 1, 1, 0}});
    // Moves both accounts to the buyer, which leaves the firm with none while the rest of the data
    // stays fit for an invoice.
    Sql::izvrsi(db(), s("UPDATE Tekuci_Racuni SET Pl_Id = :k"), {{s("k"), kupac}});
    // Taken after the second order is made, since that order is part of the compared state.
    const QString pre = otisak();
    // Drops the messages of the first part, so that the last one read below belongs to the missing
    // account.
    r.poruke.clear();
    EXPECT_EQ(clsPorudzbaKupca().NapraviVeleprodajniRacun(druga, {}, {}, 0), 0);
    EXPECT_EQ(otisak(), pre);
    EXPECT_FALSE(realizovana(druga));
    // Must stop the test when empty, because back() on an empty container is undefined.
    ASSERT_FALSE(r.poruke.empty());
    EXPECT_TRUE(r.poruke.back().tekst.contains(s("NapraviVeleprodajniRacun")) ||
                r.poruke.back().prikaz.contains(s("NapraviVeleprodajniRacun")));
}

}  // namespace

namespace {

// An invoiced order whose invoice is deleted is open again: it reserves its quantities and can
// be invoiced once more; deleting one of two invoices made of it leaves it realised.
TEST_F(PorudzbaUVeleprodajniDb, ObrisanRacunOtvaraPorudzbu) {
    const int zipor = porudzba({{0, 3.333, 99.99, 7.5}, {1, 2.5, 40.01, 0}});
    // Asks with a new object at each call, so the quantity comes from the database and not from
    // anything an earlier call left in the object.
    const auto poruceno = [&] { return clsPorudzbaKupca().DajPorucenuKolicinu(roba[0], false); };
    EXPECT_NEAR(poruceno(), 3.333, 1e-12);
    // This prvi is an invoice's id and hides the fixture's location of the same name.
    const int prvi = clsPorudzbaKupca().NapraviVeleprodajniRacun(zipor, {}, {}, 0);
    ASSERT_GT(prvi, 0);
    EXPECT_TRUE(realizovana(zipor));
    EXPECT_NEAR(poruceno(), 0, 1e-12);
    // Deleting the only invoice must clear the realised flag, and with it bring back the reserved
    // 3.333 of article A.
    ASSERT_TRUE(clsZir().Brisi(prvi));
    EXPECT_FALSE(realizovana(zipor));
    EXPECT_NEAR(poruceno(), 3.333, 1e-12);

    const int drugi = clsPorudzbaKupca().NapraviVeleprodajniRacun(zipor, {}, {}, 0);
    ASSERT_GT(drugi, 0);
    EXPECT_TRUE(realizovana(zipor));
    // Clears the flag directly in the table while invoice drugi still exists, to get two invoices
    // made from one order.
    Sql::izvrsi(db(), s("UPDATE Zi_Por SET Zipor_Realizovana = 0 WHERE Zipor_Id = :z"),
                {{s("z"), zipor}});
    const int treci = clsPorudzbaKupca().NapraviVeleprodajniRacun(zipor, {}, {}, 0);
    ASSERT_GT(treci, 0);
    // Invoice treci still names the order, so it stays realised; only when that one is deleted too
    // is no invoice left and the order opens again.
    ASSERT_TRUE(clsZir().Brisi(drugi));
    EXPECT_TRUE(realizovana(zipor));
    ASSERT_TRUE(clsZir().Brisi(treci));
    EXPECT_FALSE(realizovana(zipor));
}

}  // namespace
