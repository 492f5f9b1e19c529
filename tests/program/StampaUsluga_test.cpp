// The service-billing register's prints in the assembled program: the register opened by name
// prints its invoice through its own dispatch under every layout value whose routine is built
// (the stored total on the page, in the Serbian form), and its foreign-currency print under
// every value of that table.
#include "core/Modalno.h"
#include "core/firme/clsKomitent.h"
#include "core/jezici/modMultiKulti.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"
#include "sales/stampa/StampaRacuna.h"
#include "tests/program/Dokumenti.h"
#include "tests/sales/stampa/StraneIzgleda.h"
#include "ui/report/StranicaModel.h"

#include <QAction>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class ProgramStampaUslugaDb : public test::ProgramDokumentiDb {
  protected:
    void SetUp() override {
        ProgramDokumentiDb::SetUp();
        clsKomitent::deljeni().Vidi(1);
        Modalno::postaviRukovaoca([](QObject*) { return 0; });
        okvirStampe::postaviPredaju([this](std::shared_ptr<report::StranicaModel> m, bool) {
            predato.push_back(std::move(m));
        });
    }
    void TearDown() override {
        okvirStampe::postaviPredaju({});
        sesija().strTipIR.clear();
        modMultiKulti::PonistiPrevode();  // the foreign prints' translations of this database
        ProgramDokumentiDb::TearDown();
    }
    // An invoice of the buyer with one line of 3.333 @ 99.99 at 20 %, its total recomputed.
    int racunUsluge() {
        clsZir z;
        EXPECT_TRUE(z.PostaviInicijalneVrednosti(false));
        z.lngZlgId = lager;
        z.lngPlId = kupac;
        const int zirId = z.Dodaj();
        clsSir st;
        EXPECT_TRUE(st.PostaviInicijalneVrednosti(zirId));
        st.lngRobId = roba("U");
        st.lngPorId = 4;
        st.dblKolicina = 3.333;
        st.dblCena = 99.99;
        EXPECT_GT(st.Dodaj(zirId), 0);
        clsSir().SumirajVrednosti(zirId);
        return zirId;
    }
    std::vector<std::shared_ptr<report::StranicaModel>> predato;
};

TEST_F(ProgramStampaUslugaDb, StampaPoTabeliRegistra) {
    const int z = racunUsluge();
    const double v =
        Sql::skalar(db(), s("SELECT Zir_Vrednost FROM Zi_Rac WHERE Zir_Id = :z"), {{s("z"), z}})
            .toDouble();
    EXPECT_NEAR(v, 399.92, 0.005);
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Ir_Stampa_Lista")));
    ASSERT_NE(f, nullptr);
    f->setProperty("lngZirId", z);
    QMetaObject::invokeMethod(f.get(), "Show");
    auto* stampa = f->findChild<QAction*>(s("tlbPDV"));
    ASSERT_NE(stampa, nullptr);
    for (const char* tip :
         {"DORAZO", "PALMET", "QZ",    "SELVAR",   "MORIK",  "ZEMBA", "TIP 1",
          "KLIV",   "BREM",   "TIP 3", "BRODAN",   "TIP 4",  "DERNA", "PELIKA",
          "FISKAL", "TIP 5",  "TIP 6", "VELMARTA", "KOLMAR", "SEVRA", "SALTENA"}) {
        SCOPED_TRACE(tip);
        sesija().strTipIR = s(tip);
        predato.clear();
        poruke.poruke.clear();
        stampa->trigger();
        ASSERT_EQ(predato.size(), 1u);
        for (const auto& m : poruke.poruke) EXPECT_FALSE(m.tekst.contains(s("nije od{tampan")));
        test::StraneIzgleda strane(*predato[0]);
        EXPECT_TRUE(strane.Ima(v));
        strane.SamoSrpskiBrojevi();
        strane.BezPreklapanja();
    }
    // The foreign-currency print of the invoice at the rate 117 under every value of its table:
    // the total in the currency on the page.
    Sql::izvrsi(db(), s("UPDATE Zi_Rac SET Zir_Kurs = 117 WHERE Zir_Id = :z"), {{s("z"), z}});
    auto* devizni = f->findChild<QAction*>(s("tlbDevizni"));
    ASSERT_NE(devizni, nullptr);
    for (const char* tip : {"KRESIN", "BRAVEN", "ORBETA", "QZ", "DORAZO", "PALMET", "PELIKA",
                            "KOLMAR", "TORNAL", "TIP 2", "TIP 3", "TIP 4"}) {
        SCOPED_TRACE(tip);
        sesija().strTipIR = s(tip);
        predato.clear();
        poruke.poruke.clear();
        devizni->trigger();
        ASSERT_EQ(predato.size(), 1u);
        test::StraneIzgleda strane(*predato[0]);
        EXPECT_TRUE(strane.Ima(v / 117));
        strane.SamoSrpskiBrojevi();
        strane.BezPreklapanja();
    }
}

}  // namespace
