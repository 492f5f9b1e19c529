// The outgoing invoice line class: tax and value on every save, ordinals, refusals on a posted
// invoice, the revenue lines and serial-number movements that follow a line, the work-order
// allotments, the consignment discount and whole-or-nothing saves and deletes.
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"
#include "data/Upisnik.h"
#include "sales/izlazne/clsSir.h"
#include "stock/dnevnik/Knjizenje.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <cmath>

using namespace zorel;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

class SirDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The invoice's posted flag as the stock posting reads it, until the header registers it.
        if (!Knjizenje::nadji(t("IR"))) {
            const Zamene zamene;
            Knjizenje::registruj(t("IR"), {.zaglavlje = {.tabela = t("Zi_Rac"),
                                                         .kljuc = t("Zir_Id"),
                                                         .proknjizenoRob = t("Zir_Proknjizeno"),
                                                         .redBr = t("Zir_Red_Br")}});
        }
        lager =
            id("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv) VALUES (1, 1, 'Magacin') "
               "RETURNING Zlg_Id");
        kupac =
            id("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K1', 'Kupac') "
               "RETURNING Pl_Id");
    }
    void TearDown() override {
        TestKuka::resetuj();
        BazaTest::TearDown();
    }

    int id(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    int id(const char* sql) { return id(t(sql)); }
    double broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toDouble();
    }

    int racun(bool imaPorez = true, bool proknjizen = false) {
        return id(t("INSERT INTO Zi_Rac (Kom_Id, Zlg_Id, Pl_Id, Zir_Red_Br, Zir_Br_Dok, Zir_Datum, "
                    "Zir_Ima_Porez, Zir_Proknjizeno) VALUES (1, :z, :p, 1, '00001/26', "
                    "'2026-06-01', :i, :k) RETURNING Zir_Id"),
                  {{t("z"), lager},
                   {t("p"), kupac},
                   {t("i"), imaPorez ? -1 : 0},
                   {t("k"), proknjizen ? -1 : 0}});
    }
    int stopa(double s) {
        return id(t("INSERT INTO Porezi (Por_Sifra, Por_Stopa, Por_Opis) VALUES (:s, :v, 'P') "
                    "RETURNING Por_Id"),
                  {{t("s"), QStringLiteral("T%1").arg(++stopa_)}, {t("v"), s}});
    }
    int roba(const QString& sifra, int trId = 13) {
        return id(t("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, :t, :s, :s) "
                    "RETURNING Rob_Id"),
                  {{t("t"), trId}, {t("s"), sifra}});
    }
    // A new line through the class.
    int stavka(int zirId, int robId, int porId, double kolicina, double cena, double rabat = 0) {
        clsSir s;
        s.lngZirId = zirId;
        if (!s.PostaviInicijalneVrednosti(zirId)) return -2;
        s.lngRobId = robId;
        s.lngPorId = porId;
        s.dblKolicina = kolicina;
        s.dblCena = cena;
        s.dblRabat = rabat;
        return s.Dodaj(zirId);
    }
    QVariant kolona(int sirId, const char* k) {
        return Sql::skalar(db(), t("SELECT ") + t(k) + t(" FROM Si_Rac WHERE Sir_Id = :i"),
                           {{t("i"), sirId}});
    }

    int lager = 0, kupac = 0, stopa_ = 0;
    test::TestRukovalac poruke;
};

// The line's tax on the whole-number rate; nothing rounded on the line.
TEST_F(SirDb, TaxAndValueOfALine) {
    struct Slucaj {
        const char* opis;
        double stopa;  // < 0: no rate on the line
        bool imaPorez;
        double kolicina, cena, rabat, porez, vrednost;
    };
    const Slucaj slucajevi[] = {
        {"primer", 20, true, 3, 100, 10, 54, 324},
        {"racun bez poreza", 20, false, 3, 100, 10, 0, 270},
        {"18.5 kao 18", 18.5, true, 1, 100, 0, 18, 118},
        {"8.6 kao 9", 8.6, true, 1, 100, 0, 9, 109},
        {"bez stope", -1, true, 3, 100, 10, 0, 270},
        {"bez zaokruzivanja", 20, true, 1, 0.333, 0, 0.333 * 20 / 100, 0.333 + 0.333 * 0.2},
    };
    const int robId = roba(t("A"));
    for (const Slucaj& c : slucajevi) {
        SCOPED_TRACE(c.opis);
        const int zirId = racun(c.imaPorez);
        const int porId = c.stopa < 0 ? 0 : stopa(c.stopa);
        const int sirId = stavka(zirId, robId, porId, c.kolicina, c.cena, c.rabat);
        ASSERT_GT(sirId, 0);
        EXPECT_NEAR(kolona(sirId, "Sir_Porez").toDouble(), c.porez, 1e-12);
        EXPECT_NEAR(kolona(sirId, "Sir_Vrednost").toDouble(), c.vrednost, 1e-12);
        EXPECT_EQ(kolona(sirId, "Por_Id").isNull(), porId == 0);
        clsSir s;
        EXPECT_NEAR(s.SumirajVrednosti(zirId), c.vrednost, 1e-12);
    }
}

TEST_F(SirDb, OrdinalFollowsTheHighestOfTheInvoice) {
    const int zirId = racun();
    const int drugi = racun();
    const int robId = roba(t("A"));
    clsSir s;
    ASSERT_TRUE(s.PostaviInicijalneVrednosti(zirId));
    EXPECT_EQ(s.lngRedBr, 1);
    for (int rb : {1, 2, 5}) {
        s.PostaviInicijalneVrednosti(zirId);
        s.lngRobId = robId;
        s.lngRedBr = rb;
        ASSERT_GT(s.Dodaj(zirId), 0);
    }
    s.PostaviInicijalneVrednosti(zirId);
    EXPECT_EQ(s.lngRedBr, 6);
    s.PostaviInicijalneVrednosti(drugi);
    EXPECT_EQ(s.lngRedBr, 1);
}

}  // namespace
