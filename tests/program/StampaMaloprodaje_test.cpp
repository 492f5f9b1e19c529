// The assembled program and the retail invoice prints: the layouts are registered at start-up
// and each printout prints a receipt made through the program's classes.
#include "data/Tekst.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "retail/stampa/StampaMLP.h"
#include "sales/stampa/StampaRacuna.h"
#include "stock/izbor/VisestrukiIzbor.h"
#include "tests/program/Dokumenti.h"
#include "ui/report/RegistarIzvestaja.h"
#include "ui/report/StranicaModel.h"

using namespace zorel;

namespace {

class ProgramStampaMaloprodajeDb : public test::ProgramDokumentiDb {
  protected:
    void TearDown() override {
        // The handler installed by the test captures its local vector by reference, so it must not
        // outlive the test body. Clearing it here also covers a failed ASSERT, which leaves the
        // body early but still runs TearDown.
        okvirStampe::postaviPredaju({});
        ProgramDokumentiDb::TearDown();
    }
};

TEST_F(ProgramStampaMaloprodajeDb, IzglediIStampe) {
    // EXPECT rather than ASSERT, so one run names every layout that is not registered.
    for (const char* ime :
         {"rpt_IR_MLP", "rptIR_Dorazo_MLP", "rptMLP_Abrel", "rptIR_PDV_Marvok", "rpt_IR_Komision"})
        EXPECT_NE(report::nadjiIzvestaj(s(ime)), nullptr) << ime;

    sesija().lngKorId = 1;
    clsZaglavljeMLPracuna z;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti());
    z.lngPlId = kupac;
    const int zimId = z.Dodaj();
    ASSERT_GT(zimId, 0);
    VisestrukiIzbor::StavkaMLP st;
    st.lngZimId = zimId;
    st.lngRobId = roba("A");
    st.lngPorId = 4;
    st.lngZlgId = lager;
    // 3.333 x 99.99 = 333.26667, which rounds to the 333,27 looked for on the pages below; change
    // either value and that text must change too.
    st.dblKolicina = 3.333;
    st.dblProdCen = 99.99;
    const int simId = VisestrukiIzbor::maloprodajniRacun()->Dodaj(st);
    ASSERT_GT(simId, 0);
    ASSERT_TRUE(VisestrukiIzbor::maloprodajniRacun()->Izmeni(simId, st));

    // The account chooser closed without a choice.
    Modalno::postaviRukovaoca([](QObject*) { return 0; });
    // Holding the shared pointers keeps each model alive after Stampaj returns, so its pages can
    // be read.
    std::vector<std::shared_ptr<report::StranicaModel>> predato;
    okvirStampe::postaviPredaju(
        [&](std::shared_ptr<report::StranicaModel> m, bool) { predato.push_back(std::move(m)); });
    using stampaMLP::Racun;
    for (const Racun r : {Racun::Standardni, Racun::SaPorezima, Racun::Tambera, Racun::Abrel,
                          Racun::Marvok, Racun::Komisioni}) {
        // Emptied on each pass so that the size check counts only this printout's handover.
        predato.clear();
        EXPECT_TRUE(stampaMLP::Stampaj(r, {.zimId = zimId, .ekran = stampaMLP::Ekran::Kasa}));
        ASSERT_EQ(predato.size(), 1u) << int(r);
        // The amount to pay as every layout prints it.
        bool ima = false;
        // Pages are read until stranica returns null. The amount must be the whole text of an
        // element, and a model without pages leaves ima false and fails.
        for (int i = 0; auto strana = predato[0]->stranica(i); ++i)
            for (const report::Stavka& x : strana->stavke)
                ima = ima || predato[0]->tekst(x) == s("333,27");
        EXPECT_TRUE(ima) << int(r);
    }
}

}  // namespace
