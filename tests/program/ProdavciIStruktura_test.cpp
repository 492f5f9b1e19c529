// Sales by salesperson and the cost structure from their menu entries, the income and expense
// structure from the main window's toolbar, as the assembled program starts them: each opens on
// its period without a message and reads its list through its owners; the group layout is in
// the report registry.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/support/TihiIzbori.h"
#include "ui/forma/Registar.h"
#include "ui/glavni/frmGlavni.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QAction>
#include <QApplication>

using namespace zorel;

namespace {

class PeriodPotvrden : public test::TihiIzbori {
  public:
    void prikazi(izbori::Dana& d) override { d.blnIzbor = true; }
};

class ProdavciIStrukturaDb : public test::BazaTest {
  protected:
    void TearDown() override {
        test::ZatvoriProzore();
        Modalno::postaviRukovaoca({});
        BazaTest::TearDown();
    }
};

Registar* otvoren(const char* ime) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(ime))
            return qobject_cast<Registar*>(w);
    return nullptr;
}

TEST_F(ProdavciIStrukturaDb, IzMenijaIIzTrake) {
    sesija().lngKomId = 1;
    PeriodPotvrden period;
    test::TestRukovalac poruke;
    int modalnih = 0;
    test::OdbijajDijaloge(modalnih);
    for (const auto& [klasa, naslov] : {std::pair{"Pre_Prodavci", "Prodavci"},
                                        std::pair{"Pre_Struktura_Rashoda", "Struktura troskova"}}) {
        SCOPED_TRACE(klasa);
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(klasa)));
        RecordSet rs = Sql::upit(db(),
                                 s("SELECT p.Proc_Naziv FROM Procesi p JOIN Klase k ON "
                                   "k.Kls_Id = p.Kls_Id WHERE k.Kls_Ime = :k"),
                                 {{s("k"), QLatin1String(klasa)}});
        ASSERT_FALSE(rs.Eof());
        EXPECT_TRUE(test::PokreniIzMenija(db(), rs.value(0).toString()));
        Registar* r = otvoren(klasa);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->windowTitle(), s(naslov));
        EXPECT_TRUE(r->rsZ().IsOpen());
        r->close();
    }
    frmGlavni g;
    g.Ucitaj();
    g.show();
    QAction* a = g.findChild<QAction*>(s("tlbPrihodiRashodi"));
    ASSERT_TRUE(a && a->isEnabled());
    a->trigger();
    Registar* r = otvoren("Pre_Struktura_Prihoda_I_Rashoda");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->windowTitle(), s(" Struktura prihoda i rashoda"));
    EXPECT_TRUE(r->rsZ().IsOpen());
    EXPECT_TRUE(poruke.poruke.empty());
    EXPECT_NE(report::nadjiIzvestaj(s("rptProdavciPoKupcima")), nullptr);
}

}  // namespace
