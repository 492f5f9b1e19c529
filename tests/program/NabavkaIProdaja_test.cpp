// "Nabavka i prodaja" of the seeded menu, started as the main window starts it, opens the
// purchases and sales overview without a message.
#include "data/Tekst.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QApplication>
#include <QWidget>

using namespace zorel;

namespace {

class NabavkaProgramDb : public test::BazaTest {};

TEST_F(NabavkaProgramDb, OtvaraSeIzMenija) {
    test::TestRukovalac poruke;
    bool pokrenut = false;
    EXPECT_NO_THROW(pokrenut = test::PokreniIzMenija(db(), s("Nabavka i prodaja")));
    ASSERT_TRUE(pokrenut);
    EXPECT_TRUE(poruke.poruke.empty());
    QWidget* prozor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() &&
            QLatin1String(w->metaObject()->className()) == QLatin1String("zorel::Pre_Nabavka"))
            prozor = w;
    ASSERT_NE(prozor, nullptr);
    EXPECT_EQ(prozor->windowTitle(), s(" Nabavka i prodaja"));
    prozor->close();
}

}  // namespace
