// The assembled program and the asset activities: their procedures are there, the register,
// dialog and selection are made by name with their captions, and the menu entry opens the
// register on the current year's activities.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/forma/Registar.h"

#include <QApplication>
#include <QWidget>
#include <memory>

using namespace zorel;

namespace {

// Uses the program by text alone: procedures are looked up in the catalogue, forms are made from
// their names, and the register is opened through its menu caption. Forms made by name belong to
// the test and are destroyed in each pass, so the visible register counted at the end is the one
// the menu opened. That window outlives the test body and is closed in TearDown while the database
// is still there.
class ProgramAktivnostiOSDb : public test::BazaTest {
  protected:
    void TearDown() override {
        test::ZatvoriProzore();
        BazaTest::TearDown();
    }
    test::TestRukovalac poruke;
};

TEST_F(ProgramAktivnostiOSDb, FormeIMeni) {
    for (const char* p :
         {"s_Aktivnosti_OS_Lista", "s_Aktivnosti_OS_Vidi", "s_Aktivnosti_OS_Dodaj",
          "s_Aktivnosti_OS_Izmeni", "s_Aktivnosti_OS_Brisi", "s_Aktivnosti_OS_Proknjizi",
          "s_Aktivnosti_OS_Rasknjizi", "s_Aktivnosti_OS_Moze_Izmena",
          "s_Aktivnosti_OS_Moze_Dodavanje", "s_Aktivnosti_OS_Rekapitulacija",
          "s_Aktivnosti_OS_Lista_Za_Proveru", "s_Aktivnosti_OS_Lista_Za_Obracun"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(p))) << p;
    // A name still on this list would count as announced but not built.
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(QStringLiteral("F_Aktivnosti_OS_Lista")));
    const std::pair<const char*, const char*> forme[] = {
        {"F_Aktivnosti_OS_Lista", " Aktivnosti OS"},
        {"F_Aktivnosti_OS_Det", " Aktivnosti OS"},
        {"F_Aktivnosti_OS_Sel", "Aktivnosti OS - selekcija"},
    };
    for (const auto& [ime, naslov] : forme) {
        SCOPED_TRACE(ime);
        // NapraviFormu hands over ownership, hence the unique_ptr.
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(QLatin1String(ime)));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->objectName(), QLatin1String(ime));
        EXPECT_EQ(qobject_cast<QWidget*>(f.get())->windowTitle(), QLatin1String(naslov));
    }

    ASSERT_TRUE(test::PokreniIzMenija(db(), QStringLiteral("Aktivnosti OS")));
    int otvorenih = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_Aktivnosti_OS_Lista") && w->isVisible()) {
            ++otvorenih;
            // No activities were seeded, so the register must open empty.
            EXPECT_EQ(qobject_cast<Registar*>(w)->brojRedova(), 0);
        }
    // Exactly one visible window: the menu opened the register, and only once.
    EXPECT_EQ(otvorenih, 1);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
