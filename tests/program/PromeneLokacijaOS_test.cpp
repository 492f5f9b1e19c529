// The assembled program and the location changes: their procedures are there, the register,
// dialog and selection are made by name with their captions, the summary's layout is
// registered, and the menu entry opens the register on the current year's changes.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "ui/forma/Registar.h"
#include "ui/report/RegistarIzvestaja.h"

#include <QApplication>
#include <QWidget>
#include <memory>

using namespace zorel;

namespace {

// Makes three forms by name and then opens the register through modMetod, watching for messages
// throughout. The fixture's message handler lives as long as the test, so its record covers both
// the creation of the forms and the opening. TearDown closes the register by object name before
// the base fixture is taken down.
class ProgramPromeneLokacijaDb : public test::BazaTest {
  protected:
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_Promene_Lokacija_OS_Lista")) w->close();
        // Carries out deletions that closing may have left pending, since no event loop runs here
        // to do it; the windows must go before the base teardown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BazaTest::TearDown();
    }
    test::TestRukovalac poruke;
};

TEST_F(ProgramPromeneLokacijaDb, FormeIMeni) {
    for (const char* p : {"s_Promene_Lokacija_OS_Lista", "s_Promene_Lokacija_OS_Vidi",
                          "s_Promene_Lokacija_OS_Dodaj", "s_Promene_Lokacija_OS_Izmeni",
                          "s_Promene_Lokacija_OS_Brisi", "s_Promene_Lokacija_OS_Grupno",
                          "s_Promene_Lokacija_OS_Proknjizi", "s_Promene_Lokacija_OS_Rasknjizi"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(p))) << p;
    EXPECT_FALSE(
        modMetod::NajavljenaImena().contains(QStringLiteral("F_Promene_Lokacija_OS_Lista")));
    const std::pair<const char*, const char*> forme[] = {
        {"F_Promene_Lokacija_OS_Lista", " Promene lokacija OS"},
        {"F_Promene_Lokacija_OS_Det", " Promena lokacije OS"},
        {"F_Promene_Lokacija_OS_Sel", "Promene lokacija OS - selekcija"},
    };
    for (const auto& [ime, naslov] : forme) {
        SCOPED_TRACE(ime);
        // Ownership ends with each pass, so the forms made here are destroyed before the visible
        // windows are counted below.
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(QLatin1String(ime)));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->objectName(), QLatin1String(ime));
        EXPECT_EQ(qobject_cast<QWidget*>(f.get())->windowTitle(), QLatin1String(naslov));
    }
    EXPECT_TRUE(report::nadjiIzvestaj(QStringLiteral("rptPromeneLokacijaOS")));

    modMetod::PokreniMetod(QStringLiteral("F_Promene_Lokacija_OS_Lista"), QStringLiteral("Show"), 0,
                           0);
    int otvorenih = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_Promene_Lokacija_OS_Lista") && w->isVisible()) {
            ++otvorenih;
            // The test adds no location changes, so the opened register must be empty.
            EXPECT_EQ(qobject_cast<Registar*>(w)->brojRedova(), 0);
        }
    // Without this count a register that never opened would pass, because the loop would find
    // nothing to check.
    EXPECT_EQ(otvorenih, 1);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
