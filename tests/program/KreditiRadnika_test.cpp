// The assembled program and the employee loans: their procedures are in the catalogue, the
// register, dialog and code-list choosers are made by name with their captions, and the menu
// entry "Krediti radnika" opens the register.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QWidget>
#include <memory>

using namespace zorel;

namespace {

// Checks the loans' procedures and forms by name, then opens the register through the menu and
// looks for it among the visible windows.
class ProgramKreditiDb : public test::BazaTest {
  protected:
    // The window opened from the menu outlives the test body, so it is closed here, before the
    // base fixture is taken down.
    void TearDown() override {
        test::ZatvoriProzore();
        BazaTest::TearDown();
    }
    test::TestRukovalac poruke;
};

TEST_F(ProgramKreditiDb, PoImenuIIzMenija) {
    for (const char* p :
         {"s_Vrste_Kredita_Lista", "s_Nacini_Isplata_Kredita", "s_Krediti_Radnika_Lista",
          "s_Krediti_Radnika_Vidi", "s_Krediti_Radnika_Dodaj", "s_Krediti_Radnika_Izmeni",
          "s_Krediti_Radnika_Brisi"})
        EXPECT_TRUE(KatalogProcedura::postoji(s(p))) << p;
    // Names with captions; the leading spaces belong to the captions and are compared too.
    const std::pair<const char*, const char*> forme[] = {
        {"F_Krediti_Radnika_List", "Krediti radnika"},
        {"F_Krediti_Radnika_Det", " Kredit radnika"},
        {"F_Krediti_Vrste_Izbor", "  Izbor vrste kredita"},
        {"F_Krediti_Vrste_Isplata_Izbor", "  Izbor nacina isplata rata kredita"}};
    for (const auto& [ime, naslov] : forme) {
        SCOPED_TRACE(ime);
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(s(ime)));
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(ime)));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->objectName(), s(ime));
        // The register's title is left out here and compared after the menu has opened it, where
        // it has a leading space.
        if (qstrcmp(ime, "F_Krediti_Radnika_List") != 0) {
            EXPECT_EQ(qobject_cast<QWidget*>(f.get())->windowTitle(), QLatin1String(naslov));
        }
    }
    // Nothing below can hold if the menu entry does not run, hence ASSERT.
    ASSERT_TRUE(test::PokreniIzMenija(db(), s("Krediti radnika")));
    // Set when the register is met among the windows, so a register that never opened fails the
    // test instead of passing unseen.
    bool otvoren = false;
    for (QWidget* w : test::VidljiviProzori())
        if (w->objectName() == s("F_Krediti_Radnika_List")) {
            otvoren = true;
            EXPECT_EQ(w->windowTitle(), s(" Krediti radnika"));
        }
    EXPECT_TRUE(otvoren);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
