// The retail prints' line table: the tax rule (margin articles, VAT out of the value, a firm
// outside VAT), each line in cents (the tax rounded, the base the rest), the advances closed
// under the heading, the item list left on its first row; the MARVOK lines with the price
// before discount.
#include "retail/stampa/LinijeMLP.h"
#include "core/modStandardneFunkcije.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "tests/retail/stampa/StampaMLP.h"

#include <cmath>

using namespace zorel;
using test::tMlp;

namespace {

class LinijeMLPDb : public test::StampaMLPDb {
  protected:
    RecordSet stavke(int zimId) {
        clsStavkeMLPracuna sim;
        sim.NapuniListu(zimId);
        return sim.rsLista;
    }
    static double broj(const RecordSet& rs, const char* polje) {
        return modStandardneFunkcije::DajBrojPolja(rs.value(tMlp(polje)));
    }
};

TEST_F(LinijeMLPDb, PoreskoPraviloIAvansi) {
    const int marza = roba("M"), obicna = roba("O"), druga = roba("D");
    porezNaRuc(marza);
    // 3.333 @ 99.99 on the margin over an average of 80; 7.5 @ 12.40 at 20 %; one at 10 %.
    const int z = racunSa(kupac, 0,
                          {{marza, 4, 3.333, 99.99, 80, 333.26667},
                           {obicna, 4, 7.5, 12.40, 0, 93},
                           {druga, 5, 1, 55.55, 0, 55.55}});
    avans(z, "A-1/26", 4, 240);
    avans(z, "A-2/26", 5, 110);

    struct Slucaj {
        const char* opis;
        stampaMLP::PoreskoPravilo pravilo;
        double osnovica[3], porez[3];
    };
    const double marzaOsnovica = 66.63;  // (99.99 - 80) x 3.333 = 66.62667
    const Slucaj slucajevi[] = {
        {"mar`a i PDV iz vrednosti",
         stampaMLP::PoreskoPravilo::Marza,
         {marzaOsnovica, 77.5, 50.5},
         {13.33, 15.5, 5.05}},
        {"PDV iz vrednosti",
         stampaMLP::PoreskoPravilo::IzVrednosti,
         {277.73, 77.5, 50.5},
         {55.54, 15.5, 5.05}},  // 333.27 x 20 / 120 = 55.545, half to even
        {"van PDV", stampaMLP::PoreskoPravilo::BezPDV, {333.27, 93, 55.55}, {0, 0, 0}},
    };
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        RecordSet lista = stavke(z);
        lista.MoveLast();
        stampaMLP::LinijeMLP l;
        stampaMLP::DodajStavke(l, lista, c.pravilo);
        stampaMLP::DodajAvanse(l, z);
        EXPECT_FALSE(lista.Eof());
        EXPECT_EQ(lista.AbsolutePosition(), 1);  // the screen's list back on its first row
        EXPECT_DOUBLE_EQ(l.avansi, 350);
        EXPECT_EQ(l.brojAvansa, 2);
        RecordSet& t = l.tabela.skup();
        ASSERT_EQ(t.RecordCount(), 5);
        t.MoveFirst();
        for (int i = 0; i < 3; ++i, t.MoveNext()) {
            EXPECT_DOUBLE_EQ(broj(t, "Red_Br"), i + 1);
            EXPECT_NEAR(broj(t, "Osnovica"), c.osnovica[i], 1e-9) << i;
            EXPECT_NEAR(broj(t, "Porez"), c.porez[i], 1e-9) << i;
            EXPECT_DOUBLE_EQ(broj(t, "Rabat"), 0);
        }
        t.MoveFirst();
        EXPECT_DOUBLE_EQ(broj(t, "Cena"), 99.99);
        EXPECT_DOUBLE_EQ(broj(t, "Kolicina"), 3.333);
        EXPECT_DOUBLE_EQ(broj(t, "Vrednost"), 333.27);
        t.Move(2);
        EXPECT_TRUE(
            t.value(tMlp("Opis")).toString().endsWith(tMlp("\r\n\r\nAvansno pla}eno:\r\n")));
        // The advances: no ordinal, price or discount, quantity 0, the VAT out of the amount.
        const struct {
            const char* opis;
            double stopa, vrednost;
        } avansi[] = {{"Avansni ra~un br. A-1/26", 20, -240},
                      {"Avansni ra~un br. A-2/26", 10, -110}};
        for (const auto& a : avansi) {
            t.MoveNext();
            EXPECT_EQ(t.value(tMlp("Opis")).toString(), tMlp(a.opis));
            EXPECT_TRUE(t.value(tMlp("Red_Br")).isNull());
            EXPECT_TRUE(t.value(tMlp("Cena")).isNull());
            EXPECT_DOUBLE_EQ(broj(t, "Kolicina"), 0);
            EXPECT_DOUBLE_EQ(broj(t, "Vrednost"), a.vrednost);
            EXPECT_NEAR(broj(t, "Porez"), a.stopa * a.vrednost / (100 + a.stopa), 1e-9);
            EXPECT_NEAR(broj(t, "Osnovica") + broj(t, "Porez"), a.vrednost, 1e-9);
        }
    }
}

// An advance with no item line prints its rows without the heading; no advance, no heading.
TEST_F(LinijeMLPDb, AvansBezStavkiIBezAvansa) {
    const int prazan = racunSa(kupac, 0, {});
    avans(prazan, "A-1/26", 4, 120);
    stampaMLP::LinijeMLP l;
    stampaMLP::DodajAvanse(l, prazan);
    ASSERT_EQ(l.tabela.skup().RecordCount(), 1);
    l.tabela.skup().MoveFirst();
    EXPECT_EQ(l.tabela.skup().value(tMlp("Opis")).toString(), tMlp("Avansni ra~un br. A-1/26"));

    const int z = racunSa(kupac, 0, {{roba("A"), 4, 1, 10, 0, 10}});
    stampaMLP::LinijeMLP bez;
    RecordSet lista = stavke(z);
    stampaMLP::DodajStavke(bez, lista, stampaMLP::PoreskoPravilo::Marza);
    stampaMLP::DodajAvanse(bez, z);
    ASSERT_EQ(bez.tabela.skup().RecordCount(), 1);
    bez.tabela.skup().MoveFirst();
    EXPECT_EQ(bez.tabela.skup().value(tMlp("Opis")).toString(), tMlp("A"));
    EXPECT_DOUBLE_EQ(bez.avansi, 0);
}

// 118 at 18 % after 10 % prints 111.11, 10, 100 and 18; a line at 100 % its price before the
// discount without VAT;
// 3.333 @ 99.99 at 20 % without discount.
TEST_F(LinijeMLPDb, MarvokCenaPrePopusta) {
    const int a = roba("A"), b = roba("B"), c = roba("C");
    const int z = racunSa(0, 0,
                          {{a, 3, 1, 118, 0, 118, 10},
                           {b, 3, 2, 0, 0, 0, 100, 59},
                           {c, 4, 3.333, 99.99, 0, 333.26667}});
    stampaMLP::LinijeMLP l;
    stampaMLP::DodajStavkeMarvok(l, z);
    RecordSet& t = l.tabela.skup();
    ASSERT_EQ(t.RecordCount(), 3);
    const struct {
        double cena, rabat, osnovica, porez;
    } ocekivano[] = {{100 / 0.9, 10, 100, 18},
                     {50, 100, 0, 0},
                     {99.99 / 1.2, 0, 3.333 * 99.99 / 1.2, 0.2 * 3.333 * 99.99 / 1.2}};
    t.MoveFirst();
    for (const auto& o : ocekivano) {
        EXPECT_NEAR(broj(t, "Cena"), o.cena, 1e-9);
        EXPECT_DOUBLE_EQ(broj(t, "Rabat"), o.rabat);
        EXPECT_NEAR(broj(t, "Osnovica"), o.osnovica, 1e-9);
        EXPECT_NEAR(broj(t, "Porez"), o.porez, 1e-9);
        EXPECT_TRUE(std::isfinite(broj(t, "Cena")));
        t.MoveNext();
    }
}

}  // namespace
