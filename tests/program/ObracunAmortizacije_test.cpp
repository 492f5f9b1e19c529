// The assembled program and the accounting depreciation: its procedures are there, its chooser,
// dialog and register are made by name (not merely announced) with their captions, both prints
// are registered, and the menu entry "Obracuni amortizacije" opens the register.
#include "assets/obracun/F_ZOOS_Lista.h"
#include "assets/obracun/F_ZOOS_Poreski_Lista.h"
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/OdgovoriIzbora.h"
#include "tests/support/TestRukovalac.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QApplication>
#include <QWidget>
#include <memory>

using namespace zorel;

namespace {

// Checks that the procedures, forms and reports of the accounting and tax depreciation are
// registered by name, and that their menu entries open an empty register without a message. Forms
// made by name live for one turn of the loop, while the registers started from the menu are looked
// up among the application's top-level windows. The fixture gathers messages during the test and
// closes the windows after it.
#define S QStringLiteral

class ProgramObracunAmortizacijeDb : public test::BazaTest {
  protected:
    // Windows opened from the menu outlive the test body, so they are closed first, before the
    // base class takes down its own set-up.
    void TearDown() override {
        test::ZatvoriProzore();
        BazaTest::TearDown();
    }
    test::TestRukovalac poruke;
};

TEST_F(ProgramObracunAmortizacijeDb, FormePoImenuIMeni) {
    for (const char* p : {"s_ZOOS_Lista", "s_ZOOS_Vidi", "s_ZOOS_Dodaj", "s_ZOOS_Proknjizi",
                          "s_SOOS_Lista", "s_SOOS_Lista_Po_Kontima_I_OJ_Periodicno",
                          "s_SOOS_Datum_Zadnjeg_Obracuna", "s_Aktivnosti_OS_Lista_Za_Obracun"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(p))) << p;
    // Captions are compared exactly, including the leading space that four of the five have.
    const std::pair<const char*, const char*> forme[] = {
        {"F_ZOOS_Lista", " Obracuni amortizacije"},
        {"F_ZOOS_Det", " Obracun amortizacije"},
        {"F_Vro_Izbor", "Izbor vrste obracuna OS"},
        {"F_ZOOS_Poreski_Lista", " Poreski obracuni amortizacije"},
        {"F_ZOOS_Poreski_Det", " Obracun amortizacije"},
    };
    for (const auto& [ime, naslov] : forme) {
        SCOPED_TRACE(ime);
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(ime)));
        // The form is owned here and deleted at the end of the turn. The ASSERT that follows
        // guards the dereferences below it.
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(QLatin1String(ime)));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->objectName(), QLatin1String(ime));
        EXPECT_EQ(qobject_cast<QWidget*>(f.get())->windowTitle(), QLatin1String(naslov));
    }
    for (const char* r :
         {"rptOSObracun", "rptObracunAmortizacijePoKontimaIOJ", "rptOSObracunPoreski"})
        EXPECT_TRUE(report::nadjiIzvestaj(QLatin1String(r))) << r;

    ASSERT_TRUE(test::PokreniIzMenija(db(), S("Obracuni amortizacije")));
    F_ZOOS_Lista* r = nullptr;
    // Hidden windows are passed over, and with several matches the last one wins. If the name fits
    // but the class does not, the cast leaves r null and the ASSERT stops the test.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == S("F_ZOOS_Lista") && w->isVisible())
            r = qobject_cast<F_ZOOS_Lista*>(w);
    ASSERT_NE(r, nullptr);
    // No calculation was inserted, so this also shows that the register opens on an empty list
    // without complaint.
    EXPECT_EQ(r->brojRedova(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(ProgramObracunAmortizacijeDb, PoreskiObracuniIzMenija) {
    for (const char* p : {"s_SOOS_Brisi_Stavke_Obracuna", "s_Amortizacione_poreske_grupe_Lista",
                          "s_Status_OS_Lista", "s_SOOS_Vrednost_Zadnjeg_Poreskog_Obracuna"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(p))) << p;
    ASSERT_TRUE(test::PokreniIzMenija(db(), S("Poreski obracuni amortizacije")));
    // Stays null unless a visible window has both the name and the class, so the row count below
    // is not read from a wrong form.
    F_ZOOS_Poreski_Lista* r = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == S("F_ZOOS_Poreski_Lista") && w->isVisible())
            r = qobject_cast<F_ZOOS_Poreski_Lista*>(w);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->brojRedova(), 0);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
