// The assembled program and the asset stocktaking: its procedures and layouts are there, the
// register, dialog and lines screen are made by name, and the menu entry opens the register.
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

// Checks the stocktaking's procedures, forms and layouts by name, then opens the register through
// the menu call. That window belongs to no variable of the test, so the fixture finds it again by
// object name and closes it.
class ProgramPopisOSDb : public test::BazaTest {
  protected:
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_ZPopis_OS_List")) w->close();
        // Closing a window may only queue its deletion, and no event loop runs here. Sending the
        // deferred deletes now destroys the register before the base class tears down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        BazaTest::TearDown();
    }
    // Collects the messages raised during the test; the last check needs it empty, so a register
    // that opens with a complaint fails.
    test::TestRukovalac poruke;
};

TEST_F(ProgramPopisOSDb, FormeIMeni) {
    for (const char* p : {"s_Zag_Popis_OS_Vidi", "s_Zag_Popis_OS_Lista", "s_Stv_Popis_OS_Vidi",
                          "s_Stv_Popis_OS_Lista", "s_Stv_Popis_OS_Stampa"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(p))) << p;
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(QStringLiteral("F_ZPopis_OS_List")));
    // A null title means the title is not compared. The leading space of the first one is part of
    // the expected text.
    const std::pair<const char*, const char*> forme[] = {
        {"F_ZPopis_OS_Det", " Popis osnovnih sredstava"},
        {"F_ZPopis_OS_List", nullptr},
        {"F_SPopis_OS", nullptr},
    };
    for (const auto& [ime, naslov] : forme) {
        SCOPED_TRACE(ime);
        // Each form is destroyed at the end of its pass, so the count further down finds just the
        // register opened by the menu call.
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(QLatin1String(ime)));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->objectName(), QLatin1String(ime));
        if (naslov) {
            EXPECT_EQ(qobject_cast<QWidget*>(f.get())->windowTitle(), QLatin1String(naslov));
        }
    }
    for (const char* r : {"rptOSPopisTeren", "rptOSPopisArhiva"})
        EXPECT_TRUE(report::nadjiIzvestaj(QLatin1String(r))) << r;

    modMetod::PokreniMetod(QStringLiteral("F_ZPopis_OS_List"), QStringLiteral("Show"), 0, 0);
    int otvorenih = 0;
    // Exactly one visible window must carry the name, with no rows because the test enters no
    // stocktaking.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("F_ZPopis_OS_List") && w->isVisible()) {
            ++otvorenih;
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Popis"));
            EXPECT_EQ(qobject_cast<Registar*>(w)->brojRedova(), 0);
        }
    EXPECT_EQ(otvorenih, 1);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
