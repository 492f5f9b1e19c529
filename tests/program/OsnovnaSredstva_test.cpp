// The assembled program and the fixed-asset record: its procedures are there and its dialog is
// made by name (not merely announced) with its caption.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QWidget>
#include <memory>

using namespace zorel;

namespace {

#define S QStringLiteral

class ProgramOsnovnaSredstvaDb : public test::BazaTest {
  protected:
    test::TestRukovalac poruke;
};

TEST_F(ProgramOsnovnaSredstvaDb, DijalogPoImenu) {
    for (const char* p : {"s_OS_Vidi", "s_OS_Dodaj", "s_OS_Izmeni", "s_OS_Kartica"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(p))) << p;
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(S("F_OS_Det")));
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(S("F_OS_Det")));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->objectName(), S("F_OS_Det"));
    EXPECT_EQ(qobject_cast<QWidget*>(f.get())->windowTitle(), S("  Osnovno sredstvo"));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
