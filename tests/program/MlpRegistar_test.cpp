// The assembled program and the back-office register of retail receipts: made by name (no
// longer announced), opened on one receipt as the customer orders and pre-invoices open it,
// and its posting, printing and tools entries answering "Meni nije definisan" without writing.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Tekst.h"
#include "retail/racuni/clsStavkeMLPracuna.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"
#include "tests/program/Dokumenti.h"
#include "tests/support/SrpskiLokal.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/modRs.h"

#include <QAction>
#include <QTableView>
#include <memory>

using namespace zorel;

namespace {

// Makes one receipt with one item through the business classes, opens F_MLP_Ir_Lista on it and
// triggers eleven of its actions, checking what each one answers and that the data stays as it
// was. The fixture installs a modal handler that notes the name of the form and returns 0, so a
// dialog cannot hold up the run. Those names later show that F_MLP_Sel did not open, because
// lngZimId is set before Show.
class ProgramMlpRegistarDb : public test::ProgramDokumentiDb {
  protected:
    void SetUp() override {
        ProgramDokumentiDb::SetUp();
        Modalno::postaviRukovaoca([this](QObject* o) {
            dijalozi << o->objectName();
            return 0;
        });
    }
    QStringList dijalozi;
};

TEST_F(ProgramMlpRegistarDb, PoImenuNaJednomRacunu) {
    test::SrpskiLokalUTestu lokal;
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_MLP_Ir_Lista")));
    sesija().lngKorId = 1;
    Sql::izvrsi(db(), s("UPDATE Zag_Lag SET Zlg_Maloprodaja = -1 WHERE Zlg_Id = :l"),
                {{s("l"), lager}});
    clsZaglavljeMLPracuna z;
    ASSERT_TRUE(z.PostaviInicijalneVrednosti());
    const int zimId = z.Dodaj();
    ASSERT_GT(zimId, 0);
    clsStavkeMLPracuna st;
    ASSERT_TRUE(st.PostaviInicijalneVrednosti(zimId));
    st.lngRobId = roba("A");
    st.lngPorId = 4;
    st.lngZlgId = lager;
    st.dblKolicina = 3.333;
    st.dblProdCen = 99.99;
    const int simId = st.Dodaj(zimId);
    ASSERT_GT(simId, 0);
    ASSERT_TRUE(st.PostaviElementarnaSvojstva(simId));
    // Izmeni gives back the id of the line it stored, so equality with simId is the test of
    // success.
    ASSERT_EQ(st.Izmeni(simId), simId);

    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_MLP_Ir_Lista")));
    ASSERT_TRUE(f);
    f->setProperty("lngZimId", zimId);
    QMetaObject::invokeMethod(f.get(), "Show");
    auto* w = qobject_cast<QWidget*>(f.get());
    ASSERT_TRUE(w->isVisible());
    EXPECT_FALSE(dijalozi.contains(s("F_MLP_Sel")));
    auto* g = f->findChild<QTableView*>(s("Z_Grid"));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->model()->rowCount(), 1);
    const int k = modRs::ModelGrida(g)->recordSet().indeksPolja(s("Zim_Vrednost"));
    // 3.333 x 99.99 = 333.26667, rounded to 333.27. The decimal comma depends on the Serbian
    // locale object created at the top of the test, which has to live until this check.
    EXPECT_EQ(g->model()->index(0, k).data().toString(), s("333,27"));

    const QStringList tabele{s("Zim_Rac"), s("Sim_Rac"), s("Zim_Rac_Placanja"), s("Dnevnik")};
    for (const char* ime : {"mnuKnjizenje", "mnuRasknjizavanje", "mnuKnjizenjeSvih", "mnuAvansi",
                            "mnuKontrolaPlacanja", "mnuKarPar", "mnuKarRob", "mnuJedan",
                            "mnuExcelLista", "tlbLista", "tlbKupac"}) {
        SCOPED_TRACE(ime);
        auto* a = f->findChild<QAction*>(s(ime));
        ASSERT_NE(a, nullptr);
        // Taken anew for each action, so a difference points to the action named in the trace and
        // not to an earlier one.
        const QString pre = test::otisakTabela(db(), tabele);
        poruke.poruke.clear();
        a->trigger();
        // The messages were cleared just before the trigger, so the count belongs to this action
        // alone. The check must be an ASSERT because back() on an empty container is undefined.
        ASSERT_EQ(poruke.poruke.size(), 1u);
        EXPECT_EQ(poruke.poruke.back().tekst, s("Meni nije definisan"));
        EXPECT_EQ(test::otisakTabela(db(), tabele), pre);
    }
    w->close();
}

}  // namespace
