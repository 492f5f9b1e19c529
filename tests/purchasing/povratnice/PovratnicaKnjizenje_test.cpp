// Posting a return to stock and back: a return against an invoice at a selling-price location
// levelled below its own journal number, a consignment return without an invoice linked to the
// oldest receipt line with its prices written back, the refusals, and whole or nothing at every
// data call.
#include "tests/purchasing/povratnice/Povratnica.h"

#include "data/Tekst.h"

using namespace zorel;

namespace {

class PovratnicaKnjizenjeDb : public test::PovratnicaDb {
  protected:
    bool proknjizi(int zup) { return clsPovratnicaDobavljacu().Proknjizi(zup); }
    bool rasknjizi(int zup) { return clsPovratnicaDobavljacu().Rasknjizi(zup); }
    int dnevnik(const char* kod, int ident) {
        return id(QStringLiteral("SELECT Dnev_Red_Br FROM Dnevnik WHERE Dnev_Dok = :d AND "
                                 "Dnev_Ident = :i"),
                  {{s("d"), s(kod)}, {s("i"), ident}});
    }
};

// Against an invoice at a selling-price location: a levelling of the returned quantity to the
// item's price under the journal number below the return's, the position's price unchanged;
// the goods leave at the average; unposting gives everything back and removes the levelling.
TEST_F(PovratnicaKnjizenjeDb, SaRacunomNaProdajnomLageru) {
    const int a = roba(s("A1")), b = roba(s("B1"));
    const int pa = pozicija(a, 10, 12.34, 20);
    const int pb = pozicija(b, 10, 99.99, 150);
    // A return without items posts first: its journal row and its flag, no stock moved.
    int prazna = povratnica(lager);
    ASSERT_TRUE(proknjizi(prazna));
    EXPECT_TRUE(proknjizena(prazna));
    const QString pozicije = test::otisakTabela(db(), {s("Stv_Lag")});
    const int z = povratnica(lager, racun);
    const int sa = stavkaPov(z, a, 2.5, 11, 18);
    const int sb = stavkaPov(z, b, 3.333, 99.99, 150);
    ASSERT_TRUE(proknjizi(z));
    EXPECT_TRUE(proknjizena(z));
    EXPECT_EQ(dnevnik("ULPOV", z), 2);
    RecordSet niv = Sql::upit(db(), s("SELECT * FROM Zag_Niv"));
    ASSERT_EQ(niv.RecordCount(), 1);
    EXPECT_EQ(niv.value(s("Zniv_Dok_Osnov")).toString(), s("ULPOV"));
    EXPECT_EQ(dnevnik("NIV", niv.value(s("Zniv_Id")).toInt()), 1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Stv_Niv"), 1);
    EXPECT_NEAR(polje(pa, "Slg_Kol_Ul"), 7.5, 1e-9);
    EXPECT_NEAR(polje(pa, "Slg_Nab_Vred_Ul"), 7.5 * 12.34, 1e-9);
    EXPECT_DOUBLE_EQ(polje(pa, "Slg_Prod_Cen"), 20);
    EXPECT_NEAR(polje(pa, "Slg_Prod_Vred_Ul") - polje(pa, "Slg_Prod_Vred_Izl"), 7.5 * 20, 1e-9);
    EXPECT_NEAR(polje(pb, "Slg_Nab_Vred_Ul"), (10 - 3.333) * 99.99, 1e-9);
    EXPECT_NEAR(polje(pb, "Slg_Prod_Vred_Ul"), (10 - 3.333) * 150, 1e-9);
    // The items keep the prices entered and no receipt line.
    EXPECT_DOUBLE_EQ(stavkaPolje(sa, "Sup_Cena"), 11);
    EXPECT_EQ(stavkaPolje(sb, "COALESCE(Sup_Id_Pri, 0)"), 0);
    // Posting again does nothing and says nothing.
    const size_t poruka = poruke.poruke.size();
    EXPECT_FALSE(proknjizi(z));
    EXPECT_EQ(poruke.poruke.size(), poruka);

    ASSERT_TRUE(rasknjizi(z));
    EXPECT_FALSE(proknjizena(z));
    EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Niv"), 0);
    EXPECT_EQ(test::otisakTabela(db(), {s("Stv_Lag")}), pozicije);
    EXPECT_FALSE(rasknjizi(z));
}

// The same return at a location kept at purchase prices, or in catering: no levelling.
TEST_F(PovratnicaKnjizenjeDb, BezNivelacije) {
    struct Slucaj {
        const char* naziv;
        bool prodajni, ugostitelj;
    } const slucajevi[] = {{"nabavne cene", false, false}, {"ugostitelj", true, true}};
    int i = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        sesija().blnUgostitelj = c.ugostitelj;
        const int zlg = c.prodajni ? lager : veleprodaja;
        const int a = roba(QStringLiteral("N%1").arg(++i));
        pozicija(a, 10, 12.34, 20, zlg);
        int z = povratnica(zlg, racun);
        stavkaPov(z, a, 2.5, 12.34, 18);
        ASSERT_TRUE(proknjizi(z));
        EXPECT_EQ(id("SELECT COUNT(*) FROM Zag_Niv"), 0);
    }
    sesija().blnUgostitelj = false;
}

// Without an invoice on a consignment location: each item is linked to the oldest receipt line
// with goods left and takes the average it left at; unposting puts the goods back exactly.
TEST_F(PovratnicaKnjizenjeDb, KomisionBezRacuna) {
    const int a = roba(s("K1"));
    std::vector<int> linije;
    for (const auto& [d, kolicina, cena] :
         {std::tuple{1, 2.0, 10.0}, std::tuple{2, 3.0, 11.0}, std::tuple{3, 4.0, 12.0}}) {
        int zup = prijemnica(komision, false, false, dan(5, d));
        linije.push_back(stavka(zup, a, kolicina, cena));
        ASSERT_TRUE(clsZak().Proknjizi(zup));
    }
    const int p =
        id(QStringLiteral("SELECT Slg_Id FROM Stv_Lag WHERE Zlg_Id = :z"), {{s("z"), komision}});
    const double prosek = polje(p, "Slg_Pros_Cen");
    EXPECT_NEAR(prosek, 101.0 / 9, 1e-9);
    const int z1 = povratnica(komision);
    const int s1 = stavkaPov(z1, a, 1.5, 5, 7);
    ASSERT_TRUE(proknjizi(z1));
    EXPECT_EQ(stavkaPolje(s1, "Sup_Id_Pri"), linije[0]);
    EXPECT_NEAR(stavkaPolje(s1, "Sup_Cena"), prosek, 1e-9);
    EXPECT_NEAR(polje(p, "Slg_Nab_Vred_Ul"), 101 - 1.5 * prosek, 1e-9);
    // The first line has 0.5 left: the next return still takes it; then the second line.
    const int z2 = povratnica(komision);
    const int s2 = stavkaPov(z2, a, 0.5, 0, 0);
    ASSERT_TRUE(proknjizi(z2));
    EXPECT_EQ(stavkaPolje(s2, "Sup_Id_Pri"), linije[0]);
    const int z3 = povratnica(komision);
    const int s3 = stavkaPov(z3, a, 1, 0, 0);
    ASSERT_TRUE(proknjizi(z3));
    EXPECT_EQ(stavkaPolje(s3, "Sup_Id_Pri"), linije[1]);
    for (int z : {z3, z2, z1}) ASSERT_TRUE(rasknjizi(z));
    // Quantities and values exactly back; the average recomputed from them.
    EXPECT_DOUBLE_EQ(polje(p, "Slg_Kol_Ul"), 9);
    EXPECT_DOUBLE_EQ(polje(p, "Slg_Nab_Vred_Ul"), 101);
    EXPECT_NEAR(polje(p, "Slg_Pros_Cen"), prosek, 1e-9);
    // The prices and the receipt line written at posting stay.
    EXPECT_EQ(stavkaPolje(s1, "Sup_Id_Pri"), linije[0]);
}

// Several articles on one return: each item takes its own article's oldest receipt line in the
// return's location with goods left, not an older one elsewhere nor one already returned in full;
// two items of one article take the same line (the return's own items count once it is posted);
// an article without a receipt line there takes none.
TEST_F(PovratnicaKnjizenjeDb, KomisionViseArtikala) {
    const int drugi =
        id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, Zlg_Komision, "
           "Zlg_Aktivan) VALUES (1, 4, 'Komision 2', 0, -1, -1) RETURNING Zlg_Id");
    const int a = roba(s("KA")), b = roba(s("KB")), c = roba(s("KC"));
    const auto primljeno = [&](int zlg, int rob, int d, double kolicina, double cena) {
        int zup = prijemnica(zlg, false, false, dan(5, d));
        const int linija = stavka(zup, rob, kolicina, cena);
        EXPECT_TRUE(clsZak().Proknjizi(zup));
        return linija;
    };
    primljeno(drugi, a, 1, 4, 9.99);
    const int bStara = primljeno(komision, b, 2, 1.25, 99.99);
    const int aStara = primljeno(komision, a, 3, 2.5, 10.01);
    const int bNova = primljeno(komision, b, 4, 3.333, 99.99);
    primljeno(komision, a, 5, 3.333, 12.5);
    pozicija(c, 7.5, 3.33, 0, komision);
    // The older line of B goes back in full first.
    const int z0 = povratnica(komision);
    const int s0 = stavkaPov(z0, b, 1.25, 0, 0);
    ASSERT_TRUE(proknjizi(z0));
    EXPECT_EQ(stavkaPolje(s0, "Sup_Id_Pri"), bStara);

    const int z = povratnica(komision);
    const int s1 = stavkaPov(z, a, 1.5, 0, 0);
    const int s2 = stavkaPov(z, b, 0.333, 0, 0);
    const int s3 = stavkaPov(z, a, 0.5, 0, 0);
    const int s4 = stavkaPov(z, c, 1, 0, 0);
    ASSERT_TRUE(proknjizi(z));
    EXPECT_EQ(stavkaPolje(s1, "Sup_Id_Pri"), aStara);
    EXPECT_EQ(stavkaPolje(s2, "Sup_Id_Pri"), bNova);
    EXPECT_EQ(stavkaPolje(s3, "Sup_Id_Pri"), aStara);
    EXPECT_EQ(stavkaPolje(s4, "COALESCE(Sup_Id_Pri, 0)"), 0);
}

// More than the balance: refused by the stock layer, nothing of the return posted.
TEST_F(PovratnicaKnjizenjeDb, ViseOdStanja) {
    const int a = roba(s("A1")), b = roba(s("B1"));
    pozicija(a, 10, 12.34, 0, veleprodaja);
    pozicija(b, 3, 9.99, 0, veleprodaja);
    const int z = povratnica(veleprodaja);
    stavkaPov(z, a, 2.5, 12.34, 0);
    stavkaPov(z, b, 3.333, 9.99, 0);
    const QString pre = svePov();
    EXPECT_FALSE(proknjizi(z));
    EXPECT_EQ(svePov(), pre);
    EXPECT_FALSE(proknjizena(z));
}

// "JEDNOSMERNO KNJIZENJE": unposting refused with the journal's words; the return stays posted.
TEST_F(PovratnicaKnjizenjeDb, JednosmernoKnjizenje) {
    const int a = roba(s("A1"));
    pozicija(a, 10, 12.34, 0, veleprodaja);
    const int z = povratnica(veleprodaja);
    stavkaPov(z, a, 2.5, 12.34, 0);
    ASSERT_TRUE(proknjizi(z));
    sesija().blnJednosmernoKnjizenje = true;
    EXPECT_FALSE(rasknjizi(z));
    sesija().blnJednosmernoKnjizenje = false;
    EXPECT_EQ(poslednja(), s("Rasknji`avanje nije dozvoljeno. Otvorite dnevnik."));
    EXPECT_TRUE(proknjizena(z));
}

// Whole or nothing: posting with its levelling and unposting with its removal, a failure at any
// data call leaving the journal, the positions, the levellings and the return as they were.
TEST_F(PovratnicaKnjizenjeDb, USvakojTacki) {
    const int a = roba(s("A1")), b = roba(s("B1"));
    pozicija(a, 10, 12.34, 20);
    pozicija(b, 10, 99.99, 150);
    const int k = roba(s("K1"));
    int zup = prijemnica(komision);
    stavka(zup, k, 4, 12.5);
    ASSERT_TRUE(clsZak().Proknjizi(zup));
    const int z = povratnica(lager, racun);
    stavkaPov(z, a, 2.5, 11, 18);
    stavkaPov(z, b, 3.333, 99.99, 150);
    const QStringList tabele{s("Zu_Pov"), s("Su_Pov")};
    {
        SCOPED_TRACE("proknjizi z");
        uSvakojTacki([&] { return proknjizi(z); }, tabele);
    }
    EXPECT_TRUE(proknjizena(z));
    {
        SCOPED_TRACE("rasknjizi z");
        uSvakojTacki([&] { return rasknjizi(z); }, tabele);
    }
    EXPECT_FALSE(proknjizena(z));
    // Its cleared journal row goes with it.
    EXPECT_EQ(cls.Brisi(z), -1);
    EXPECT_EQ(id("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'ULPOV'"), 0);
    // Without an invoice on a consignment location, the items' rewrite too.
    const int zk = povratnica(komision);
    stavkaPov(zk, k, 1.5, 1, 1);
    {
        SCOPED_TRACE("proknjizi zk");
        uSvakojTacki([&] { return proknjizi(zk); }, tabele);
    }
    uSvakojTacki([&] { return rasknjizi(zk); }, tabele);
}

}  // namespace
