// The booking values of a levelling posted at a retail lager against the selling value it moved
// on the positions: the value is the moved value to the cent however many lines share the
// fractions of a cent, the tax per rate holds the rate's share of it, and the difference in
// price is the rest.
#include "core/Zaokruzi.h"
#include "stock/dokumenti/OpisDokumenta.h"
#include "stock/nivelacije/clsNivelacija.h"
#include "tests/stock/nivelacije/Lager.h"

#include <map>
#include <vector>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class VrednostiNivelacijeDb : public test::LagerDb {
  protected:
    double prodajnaVrednost() {
        return broj(s("SELECT COALESCE(SUM(Slg_Prod_Vred_Ul - Slg_Prod_Vred_Izl), 0) FROM "
                      "Stv_Lag WHERE Zlg_Id = :z"),
                    {{s("z"), lager}});
    }
};

TEST_F(VrednostiNivelacijeDb, VrednostJePomerenaProdajnaVrednost) {
    struct Linija {
        int porId;  // 4: 20 %, 5: 10 %
        double kolicina, stara, nova;
    };
    struct Slucaj {
        const char* opis;
        std::vector<Linija> linije;
        double vrednost, razlika;
        std::map<int, double> pdv;
    };
    const Slucaj slucajevi[] = {
        // Per line 0.50 + 0.02 would be 0.52.
        {"dve linije po pola centa",
         {{4, 3.333, 99.99, 100.14}, {5, 1.5, 20.00, 20.01}},
         0.51,
         0.43,
         {{4, 0.08}, {5, 0.00}}},
        // Per line 3 x 0.02 would be 0.06, its tax 3 x 0.00.
        {"tri linije ispod centa",
         {{4, 0.333, 10.00, 10.05}, {4, 0.333, 12.00, 12.05}, {4, 0.333, 14.00, 14.05}},
         0.05,
         0.04,
         {{4, 0.01}}},
        {"snizenje sa centima",
         {{4, 7.5, 80.00, 92.40}, {5, 3.333, 105.50, 99.99}},
         74.64,
         60.81,
         {{4, 15.50}, {5, -1.67}}},
    };
    int redBr = 0;
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        ++redBr;
        clsNivelacija n;
        const int z =
            n.Dodaj(lager, redBr, QString::number(redBr), QDateTime(QDate(2026, 6, 5), {}),
                    QDateTime(QDate(2026, 6, 5), {}), QString(), 0);
        ASSERT_GT(z, 0);
        int red = 0;
        for (const Linija& l : c.linije) {
            const int rob = roba(QStringLiteral("R%1-%2").arg(redBr).arg(red), l.porId);
            pozicija(rob, l.kolicina, 50, l.stara);
            ASSERT_GT(n.DodajStavku(z, rob, ++red, l.kolicina, l.stara, l.nova, 50, false), 0);
        }
        const double pre = prodajnaVrednost();
        ASSERT_TRUE(n.Proknjizi(z, true, 0));
        const double pomereno = ZaokruziNaParno(prodajnaVrednost() - pre, 2);
        EXPECT_NEAR(pomereno, c.vrednost, 1e-9);

        const auto v = dokumenti::citajKnjizneVrednosti(s("NIV"), z);
        ASSERT_TRUE(v.has_value());
        double vrednost = 0, razlika = 0;
        std::map<int, double> pdv;
        for (const dokumenti::KnjiznaVrednost& x : *v) {
            EXPECT_EQ(x.zlgId, lager);
            if (x.element == s("VREDNOST NIVELACIJE")) vrednost += x.vrednost;
            if (x.element == s("RAZLIKA U CENI")) razlika += x.vrednost;
            if (x.element == s("PDV")) pdv[x.porId] += x.vrednost;
        }
        EXPECT_NEAR(vrednost, pomereno, 1e-9);
        EXPECT_NEAR(razlika, c.razlika, 1e-9);
        ASSERT_EQ(pdv.size(), c.pdv.size());
        for (const auto& [porId, iznos] : c.pdv) EXPECT_NEAR(pdv[porId], iznos, 1e-9) << porId;
    }
}

}  // namespace
