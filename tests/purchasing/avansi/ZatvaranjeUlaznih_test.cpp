// Closing incoming advances by incoming invoices: the link splits by rate within what both the
// advance and the invoice leave open, in cents adding up to the amount closed; a row's amount
// is bounded by the same rest; unlinking removes the pair's rows.
#include "purchasing/avansi/clsZurAvansi.h"
#include "tests/purchasing/avansi/UlazniAvansiDb.h"

#include <map>
#include <vector>

using namespace zorel;

namespace {

constexpr int kBez = 0, k8 = 2, k18 = 3, k20 = 4;  // Por_Id; 0 is a row without a rate

using Red = test::RedPoStopi;

class ZatvaranjeUlaznihDb : public test::UlazniAvansiDb {
  protected:
    // Reads the amount from the table, so a refused write shows up as an unchanged value.
    double iznosReda(int zura) {
        return Sql::skalar(db(), s("SELECT Zura_Iznos FROM Zur_Avansi WHERE Zura_Id = :i"),
                           {{s("i"), zura}})
            .toDouble();
    }
};

TEST_F(ZatvaranjeUlaznihDb, PovezivanjePoStopamaUnutarOtvorenog) {
    // The smaller open amount decides the total and whose cost rows give the proportions. After a
    // first closing the advance leaves 1000 - 700 = 300, less than the invoice's 600, so its 750 :
    // 250 becomes 225 and 75. An invoice of 600 with 200 closed leaves 400: 500/600 of it is
    // 333.33 and 100/600 is 66.67. Three equal rates sharing 50 would round to 16.67 each, 50.01
    // together, so one of them takes 16.66.
    const struct {
        const char* opis;
        double avans;
        std::vector<Red> troskoviAvansa;
        double ranijeAvansa;  // closed of the advance by another invoice
        double racun;
        std::vector<Red> troskoviRacuna;
        double ranijeRacuna;  // closed of the invoice by another advance
        // Amounts by Por_Id for this pair alone; an empty map means that linking succeeds but
        // writes no row.
        std::map<int, double> ocekivano;
    } slucajevi[] = {
        {"advance without rows covers",
         1000,
         {},
         0,
         600,
         {{k20, 500}, {kBez, 100}},
         0,
         {{k20, 500}, {kBez, 100}}},
        {"advance smaller",
         400,
         {{k20, 300}, {k8, 100}},
         0,
         600,
         {{k20, 600}},
         0,
         {{k20, 300}, {k8, 100}}},
        {"equal values use the invoice", 600, {{k8, 600}}, 0, 600, {{k20, 600}}, 0, {{k20, 600}}},
        {"second invoice after a first closing",
         1000,
         {{k20, 750}, {k8, 250}},
         700,
         600,
         {{k18, 600}},
         0,
         {{k20, 225}, {k8, 75}}},
        {"invoice partly closed by another advance",
         1000,
         {},
         0,
         600,
         {{k20, 500}, {kBez, 100}},
         200,
         {{k20, 333.33}, {kBez, 66.67}}},
        {"cents over three rates",
         50,
         {{k20, 33.33}, {k8, 33.33}, {k18, 33.33}},
         0,
         100,
         {{k20, 100}},
         0,
         {{k8, 16.66}, {k18, 16.67}, {k20, 16.67}}},
        {"fractional quantity invoice",
         1000,
         {},
         0,
         333.27,
         {{k20, 233.27}, {kBez, 100}},
         0,
         {{k20, 233.27}, {kBez, 100}}},
        {"fractional quantity advance",
         333.27,
         {{k20, 333.27}},
         0,
         1000,
         {{k20, 800}, {k8, 200}},
         0,
         {{k20, 333.27}}},
        {"nothing left open", 300, {{k20, 300}}, 300, 600, {{k20, 600}}, 0, {}},
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int a = avans(c.avans, c.troskoviAvansa);
        const int z = ulazni(c.racun, c.troskoviRacuna);
        // The counterpart of an earlier closing is a fresh 5000 document, large enough that only
        // the tested advance or invoice limits the result.
        if (c.ranijeAvansa > 0) zatvaranje(a, ulazni(5000, {}), c.ranijeAvansa);
        if (c.ranijeRacuna > 0) zatvaranje(avans(5000), z, c.ranijeRacuna);
        clsZurAvansi za;
        ASSERT_TRUE(za.PoveziSaRedovnimRacunom(a, z, 0));
        const std::map<int, double> dobijeno = redovi(a, z);
        // Equal sizes together with the lookup of each expected rate rule out a surplus row; the
        // count check also keeps at() from throwing on a missing rate.
        ASSERT_EQ(dobijeno.size(), c.ocekivano.size());
        double zbir = 0, ocekivaniZbir = 0;
        for (const auto& [p, iznos] : c.ocekivano) {
            ASSERT_TRUE(dobijeno.count(p)) << p;
            EXPECT_NEAR(dobijeno.at(p), iznos, 1e-9) << p;
            ocekivaniZbir += iznos;
            zbir += dobijeno.at(p);
        }
        EXPECT_NEAR(zbir, ocekivaniZbir, 1e-9);
        // A linked pair adds nothing.
        ASSERT_TRUE(za.PoveziSaRedovnimRacunom(a, z, 0));
        EXPECT_EQ(redovi(a, z), dobijeno);
    }
    // An invoice id that does not exist makes linking return false, unlike a pair with nothing
    // left open, which returns true.
    EXPECT_FALSE(clsZurAvansi().PoveziSaRedovnimRacunom(avans(10), 999999, 0));
}

TEST_F(ZatvaranjeUlaznihDb, IznosRedaOgranicenOtvorenimIRazvezivanje) {
    const int a = avans(1000);
    const int prvi = ulazni(600, {});
    const int drugi = ulazni(333.27, {});
    zatvaranje(a, prvi, 600);
    // This row may grow to 300, since 333.27 less the other advance's 33.27 is tighter than the
    // 1000 - 600 = 400 left on its own advance. The row's present amount does not count against
    // it: with 100 stored, 299.99 is still accepted.
    const int red = zatvaranje(a, drugi, 100);
    zatvaranje(avans(5000), drugi, 33.27);  // the second invoice leaves 300 open
    // The cases run in order on one row, so each refusal must leave the amount written by the case
    // before it. 3.333 * 99.99 - 33.27 is 299.99667, which is accepted and stored as 300.00.
    const struct {
        int zura;
        double iznos;
        bool upisano;
        double ostaje;
    } slucajevi[] = {
        {red, 300.01, false, 100},  // above what the invoice leaves
        {red, 299.99, true, 299.99},
        {red, -0.01, false, 299.99},
        {red, 0, true, 0},
        {red, 3.333 * 99.99 - 33.27, true, 300},
        {red + 1000, 10, false, 300},  // no row
    };
    for (const auto& c : slucajevi) {
        SCOPED_TRACE(c.iznos);
        poruke.poruke.clear();
        EXPECT_EQ(clsZurAvansi().ZatvoriAvans(c.zura, c.iznos), c.upisano);
        EXPECT_NEAR(iznosReda(red), c.ostaje, 1e-9);
        // The message is checked for a refused amount on the existing row; for the id without a
        // row only the false result is checked.
        if (!c.upisano && c.zura == red) {
            ASSERT_EQ(poruke.poruke.size(), 1u);
            EXPECT_EQ(poruke.poruke[0].naslov, s("Ulazni avansni ra~un"));
        }
    }
    // The advance's own cap: 1000 less the first invoice's 600.
    const int treci = ulazni(2000, {});
    // The invoice of 2000 has ample room, so the advance is the limit here. The row starts at zero
    // and therefore takes nothing from the rest in advance.
    const int veliki = zatvaranje(a, treci, 0);
    EXPECT_FALSE(clsZurAvansi().ZatvoriAvans(veliki, 100.01));  // 1000 - 600 - 300
    EXPECT_TRUE(clsZurAvansi().ZatvoriAvans(veliki, 100));
    // 600 + 300 + 100 uses up the 1000 exactly.
    EXPECT_NEAR(avansi::OtvorenoUlaznog(a), 0, 1e-9);

    clsZurAvansi za;
    za.NapuniListuPoRedovnomRacunu(drugi);  // both advances closing the second invoice
    ASSERT_EQ(za.rsLista.RecordCount(), 2);
    // The first row is read without MoveFirst, so the list must come positioned on it, with the
    // 300 ahead of the other advance's 33.27.
    EXPECT_NEAR(za.rsLista.value(s("Zura_Iznos")).toDouble(), 300, 1e-9);
    EXPECT_EQ(za.rsLista.value(s("PL_NAZIV")).toString(), s("Domaci"));
    // Zero lists the advances of all suppliers. A supplier without advances gets an empty list,
    // and domaci gets the full count because the advances here are his.
    za.NapuniListuZaIzbor(0);
    const int svi = za.rsLista.RecordCount();
    za.NapuniListuZaIzbor(bezMesta);
    EXPECT_EQ(za.rsLista.RecordCount(), 0);
    za.NapuniListuZaIzbor(domaci);
    EXPECT_EQ(za.rsLista.RecordCount(), svi);
    // Unlinking works on the pair: after both calls the same advance still has its row with the
    // first invoice.
    EXPECT_TRUE(za.RazveziSaRedovnimRacunom(a, drugi));
    EXPECT_TRUE(za.RazveziSaRedovnimRacunom(a, treci));
    EXPECT_EQ(redovi(a, drugi).size(), 0u);
    EXPECT_EQ(redovi(a, treci).size(), 0u);
    EXPECT_EQ(redovi(a, prvi).size(), 1u);
}

}  // namespace
