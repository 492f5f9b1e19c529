// The assembled program and the fixed-asset code lists: the six registers open from their menu
// entries, the seeded status and depreciation kinds are there, and the generic chooser offers
// the tax groups through their class.
#include "core/modMetod.h"
#include "data/Sql.h"
#include "tests/program/MeniProcesi.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/metapodaci/F__Izbor.h"

#include <QApplication>
#include <QTableView>

using namespace zorel;

namespace {

// Drives the fixed-asset menu entries and the class-based chooser as a user would, then compares
// the windows and rows that result. The first test starts six entries in turn, counts the visible
// windows carrying the expected object name and closes them before the next entry, then reads two
// seeded rows. The second inserts a tax group, lets a scripted answer pick it in the modal chooser
// and checks the id and record handed back. Both end by requiring that the fixture's message
// handler collected nothing.
#define S QStringLiteral

class ProgramSifarniciOSDb : public test::BazaTest {
  protected:
    // Registers still open, for instance after a failed assertion, are closed before the base
    // fixture is taken down.
    void TearDown() override {
        test::ZatvoriProzore();
        BazaTest::TearDown();
    }
    test::TestRukovalac poruke;
};

TEST_F(ProgramSifarniciOSDb, RegistriIzMenija) {
    struct Slucaj {
        const char* stavka;
        const char* forma;
    };
    for (const Slucaj c :
         {Slucaj{"Amortizacione grupe", "F_Amortizacione_Grupe_List"},
          Slucaj{"Kategorije OS-a", "F_Kategorije_OS_List"},
          Slucaj{"Tipovi aktivnosti", "F_Aktivnosti_OS_Tip_List"},
          Slucaj{"Lokacije_OS", "F_Lokacije_OS_List"},
          Slucaj{"Statusi osnovnih sredstava", "F_Status_OS_List"},
          Slucaj{"Amortizacione poreske grupe", "F_Amortizacione_Poreske_Grupe_List"}}) {
        SCOPED_TRACE(c.forma);
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(c.forma)));
        ASSERT_TRUE(test::PokreniIzMenija(db(), QString::fromUtf8(c.stavka)));
        int otvorenih = 0;
        // Exactly one match is wanted: 0 means the entry opened nothing visible, 2 that it opened
        // the register twice.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QLatin1String(c.forma)) ++otvorenih;
        EXPECT_EQ(otvorenih, 1);
        test::ZatvoriProzore();
    }
    EXPECT_EQ(Sql::skalar(db(), S("SELECT Stos_Naziv FROM Status_OS WHERE Stos_Id = 1")).toString(),
              S("U funkciji"));
    EXPECT_EQ(
        Sql::skalar(db(), S("SELECT Va_Naziv FROM Vrste_Amortizacija WHERE Va_Id = 1")).toString(),
        S("Proporcionalni"));
    EXPECT_TRUE(poruke.poruke.empty());
}

TEST_F(ProgramSifarniciOSDb, PoreskeGrupeKrozKlasu) {
    const int grupa =
        Sql::skalar(db(), S("INSERT INTO Amortizacione_Poreske_Grupe (Ampgr_Red_Br, Ampgr_Naziv, "
                            "Ampgr_Stopa, Va_Id) VALUES (2, 'Druga grupa', 30, 2) "
                            "RETURNING Ampgr_Id"))
            .toInt();
    F__Izbor f;
    f.strImeKlase = S("clsPoreskeAmortizacioneGrupe");
    f.strPK = S("Ampgr_Id");
    {
        test::ModalniOdgovori m({[](QWidget& izbor) {
            auto* g = test::deo<QTableView>(izbor, S("Z_Grid"));
            // Row 0 is the inserted group, as the id check after the dialog confirms; the current
            // index has to be set before cmdOdaberi is clicked.
            g->setCurrentIndex(g->model()->index(0, 0));
            test::klikni(izbor, "cmdOdaberi");
        }});
        Modalno::PrikaziModalno(&f);
    }
    EXPECT_EQ(f.lngId, grupa);
    // The record must be open before its columns are read, hence the assertion that stops the
    // test.
    ASSERT_TRUE(f.rsDet.IsOpen());
    EXPECT_EQ(f.rsDet.value(S("Ampgr_Id")).toInt(), grupa);
    EXPECT_EQ(f.rsDet.value(S("Ampgr_Naziv")).toString(), S("Druga grupa"));
    EXPECT_TRUE(poruke.poruke.empty());
}

#undef S

}  // namespace
