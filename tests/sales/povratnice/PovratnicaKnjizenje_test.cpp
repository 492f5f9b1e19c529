// Posting a customer return to stock and back: the levelling of an invoice-linked return into a
// selling-price location, the goods back on their positions at the average (or the line's price
// into an empty one), the lines rewritten, the journal, whole or nothing, the exact reversal.
#include "sales/povratnice/clsPovratnicaKupca.h"
#include "tests/sales/povratnice/PovratnicaKupcaTest.h"

#include "core/Zaokruzi.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"

using namespace zorel;

namespace {

class PovratnicaKnjizenjeDb : public test::PovratnicaKupcaDb {
  protected:
    int proknjizi(int zip) { return clsPovratnicaKupca().Proknjizi(zip); }
    int rasknjizi(int zip) { return clsPovratnicaKupca().Rasknjizi(zip); }
    int brojNivelacija() { return id("SELECT COUNT(*) FROM Zag_Niv"); }
    int dnevnik(const char* dok, int ident) {
        return id(s("SELECT Dnev_Red_Br FROM Dnevnik WHERE Dnev_Dok = :d AND Dnev_Ident = :i"),
                  {{s("d"), s(dok)}, {s("i"), ident}});
    }
};

// The line 3.333 @ 99.99 selling at 120.5, case by case: whether a levelling is made and its
// line, the position after, the line's prices rewritten.
TEST_F(PovratnicaKnjizenjeDb, KnjizenjePoSlucajevima) {
    struct Slucaj {
        const char* naziv;
        bool prodajne;                // into the location kept at selling prices
        bool vezana;                  // tied to the invoice
        bool ugostitelj;              // the hospitality business
        bool pozicija;                // the article has a position there (10 at 80)
        double prodPozicije;          // its selling price
        int nivelacija;               // levellings left
        double cenaPosle, prodPosle;  // the line's prices after posting
        double prosPozicije, prodPozicijePosle;
    } const slucajevi[] = {
        {"vezana, prodajne, druga cena", true, true, false, true, 130, 1, 80, 120.5, 80, 130},
        {"vezana, prodajne, ista cena", true, true, false, true, 120.5, 0, 80, 120.5, 80, 120.5},
        {"vezana, prodajne, pola pare", true, true, false, true, 120.504, 0, 80, 120.5, 80,
         120.504},
        {"vezana, prodajne, cena 0", true, true, false, true, 0, 0, 80, 120.5, 80, 0},
        {"vezana, ugostitelj", true, true, true, true, 130, 0, 80, 120.5, 80, 130},
        {"vezana, nabavne", false, true, false, true, 130, 0, 80, 120.5, 80, 130},
        {"nevezana, prodajne", true, false, false, true, 130, 0, 80, 130, 80, 130},
        {"nevezana, nabavne", false, false, false, true, 130, 0, 80, 120.5, 80, 130},
        {"vezana, prodajne, bez pozicije", true, true, false, false, 0, 0, 99.99, 120.5, 99.99,
         120.5},
        {"nevezana, nabavne, bez pozicije", false, false, false, false, 0, 0, 99.99, 120.5, 99.99,
         120.5},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.naziv);
        sesija().blnUgostitelj = c.ugostitelj;
        const int zlg = c.prodajne ? lager : veleprodaja;
        const int rob = roba(s(c.naziv).left(20));
        if (c.pozicija) pozicija(rob, 10, 80, c.prodPozicije, zlg);
        const int pre = brojNivelacija();
        const int zip = povratnica(zlg, c.vezana ? racun : 0);
        const int sip = stavka(zip, rob, 3.333, 99.99, 120.5);
        ASSERT_EQ(proknjizi(zip), -1) << [&] {
            std::string t;
            for (const auto& p : poruke.poruke) t += p.tekst.toStdString() + " | ";
            return t;
        }();
        EXPECT_TRUE(proknjizena(zip));
        ASSERT_EQ(brojNivelacija() - pre, c.nivelacija);
        const int redDnevnika = dnevnik("IPOV", zip);
        EXPECT_GT(redDnevnika, 0);
        if (c.nivelacija > 0) {
            RecordSet n = Sql::upit(
                db(), s("SELECT s.Sniv_Kolicina, s.Sniv_Stara_Cena, s.Sniv_Nova_Cena, "
                        "z.Zniv_Dok_Osnov, z.Zniv_Ident, z.Zniv_Proknjizeno_Rob, z.Zniv_Id FROM "
                        "Stv_Niv s JOIN Zag_Niv z ON z.Zniv_Id = s.Zniv_Id ORDER BY s.Sniv_Id "
                        "DESC"));
            EXPECT_DOUBLE_EQ(n.value(0).toDouble(), -3.333);
            EXPECT_DOUBLE_EQ(n.value(1).toDouble(), c.prodPozicije);
            EXPECT_DOUBLE_EQ(n.value(2).toDouble(), 120.5);
            EXPECT_EQ(n.value(3).toString(), s("IPOV"));
            EXPECT_EQ(n.value(4).toInt(), zip);
            EXPECT_NE(n.value(5).toInt(), 0);
            // The levelling's journal number is the one below the return's.
            const int nivRed = dnevnik("NIV", n.value(6).toInt());
            EXPECT_EQ(nivRed, redDnevnika > 1 ? redDnevnika - 1 : redDnevnika);
        }
        const int slg = slgU(zlg, rob);
        ASSERT_GT(slg, 0);
        EXPECT_NEAR(polje(slg, "Slg_Kol_Ul") - polje(slg, "Slg_Kol_Izl"),
                    (c.pozicija ? 10 : 0) + 3.333, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Pros_Cen"), c.prosPozicije, 1e-9);
        EXPECT_NEAR(polje(slg, "Slg_Prod_Cen"), c.prodPozicijePosle, 1e-9);
        EXPECT_NEAR(pov(sip, "Sip_Cena"), c.cenaPosle, 1e-9);
        EXPECT_NEAR(pov(sip, "Sip_Prod_Cena"), c.prodPosle, 1e-9);
    }
}

// A levelling that comes to 0 (a line of quantity 0 at another price) is deleted again.
TEST_F(PovratnicaKnjizenjeDb, NivelacijaVrednostiNulaSeBrise) {
    const int rob = roba(s("N"));
    pozicija(rob, 10, 80, 130, lager);
    const int zip = povratnica(lager, racun);
    stavka(zip, rob, 0, 99.99, 120.5);
    ASSERT_EQ(proknjizi(zip), -1);
    EXPECT_EQ(brojNivelacija(), 0);
}

// Whole or nothing, with the levelling and two stock lines (one into a new position).
TEST_F(PovratnicaKnjizenjeDb, KnjizenjeUSvakojTacki) {
    const int a = roba(s("A")), b = roba(s("B"));
    pozicija(a, 10, 80, 130, lager);
    const int zip = povratnica(lager, racun);
    stavka(zip, a, 3.333, 99.99, 120.5);
    stavka(zip, b, 1.5, 10.01, 12.34);
    uSvakojTacki([&] { return proknjizi(zip) == -1; }, {s("Zi_Pov"), s("Si_Pov")});
    EXPECT_TRUE(proknjizena(zip));
    EXPECT_EQ(brojNivelacija(), 1);
    uSvakojTacki([&] { return rasknjizi(zip) == -1; }, {s("Zi_Pov"), s("Si_Pov")});
    EXPECT_FALSE(proknjizena(zip));
}

// Unposting takes back exactly what the posting added and removes the levelling; the line
// prices the posting wrote stay; posting twice or unposting an unposted return changes nothing.
TEST_F(PovratnicaKnjizenjeDb, RasknjizenjeIPonavljanje) {
    const int rob = roba(s("R"));
    const int slg = pozicija(rob, 10, 80, 130, lager);
    const int zip = povratnica(lager, racun);
    const int sip = stavka(zip, rob, 3.333, 99.99, 120.5);
    EXPECT_EQ(rasknjizi(zip), 0);
    ASSERT_EQ(proknjizi(zip), -1);
    const QString posle = svePov() + otisak();
    EXPECT_EQ(proknjizi(zip), 0);
    EXPECT_EQ(svePov() + otisak(), posle);
    ASSERT_EQ(rasknjizi(zip), -1);
    EXPECT_FALSE(proknjizena(zip));
    EXPECT_EQ(brojNivelacija(), 0);
    EXPECT_EQ(id(s("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'IPOV' AND Dnev_Knj <> 0")), 0);
    EXPECT_NEAR(polje(slg, "Slg_Kol_Ul") - polje(slg, "Slg_Kol_Izl"), 10, 1e-9);
    EXPECT_NEAR(polje(slg, "Slg_Nab_Vred_Ul") - polje(slg, "Slg_Nab_Vred_Izl"), 800, 1e-6);
    EXPECT_NEAR(polje(slg, "Slg_Prod_Vred_Ul") - polje(slg, "Slg_Prod_Vred_Izl"), 1300, 1e-6);
    EXPECT_DOUBLE_EQ(pov(sip, "Sip_Cena"), 80);
    EXPECT_EQ(rasknjizi(zip), 0);
}

// A storno copy (negative quantities) posts as an ordinary issue of the goods.
TEST_F(PovratnicaKnjizenjeDb, StornoIzdaje) {
    const int rob = roba(s("S"));
    const int slg = pozicija(rob, 10, 80, 130, veleprodaja);
    const int zip = povratnica(veleprodaja);
    stavka(zip, rob, -3.333, 80, 130);
    ASSERT_EQ(proknjizi(zip), -1);
    EXPECT_NEAR(polje(slg, "Slg_Kol_Ul") - polje(slg, "Slg_Kol_Izl"), 6.667, 1e-9);
    EXPECT_NEAR(polje(slg, "Slg_Pros_Cen"), 80, 1e-9);
}

}  // namespace
