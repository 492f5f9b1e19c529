// The cash discount's dialogs in the assembled program: "Kassas konto" of the menu, started as
// the main window starts it, opens the firm's own rules and adds through the invoices' rule
// calls installed at start-up; the period chooser and the letter selection are made by name.
#include "core/modMetod.h"
#include "data/Sql.h"
#include "tests/program/Dokumenti.h"
#include "tests/program/MeniProcesi.h"

#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QWidget>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class ProgramKassaDb : public test::ProgramDokumentiDb {};

TEST_F(ProgramKassaDb, KassasKontoIzMenija) {
    test::TestRukovalac poruke;
    bool pokrenut = false;
    EXPECT_NO_THROW(pokrenut = test::PokreniIzMenija(db(), s("Kassas konto")));
    ASSERT_TRUE(pokrenut);
    EXPECT_TRUE(poruke.poruke.empty());
    QWidget* prozor = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("F_Kassas_Konto")) prozor = w;
    ASSERT_NE(prozor, nullptr);
    prozor->findChild<QPushButton*>(s("cmdDodajKassu"))->click();
    EXPECT_EQ(Sql::skalar(db(), s("SELECT COUNT(*) FROM Kassas_Konto WHERE Kom_Id = 1 AND Pl_Id "
                                  "IS NULL AND Zir_Id IS NULL AND Ksk_Za_Valutu <> 0"))
                  .toInt(),
              1);
    EXPECT_EQ(prozor->findChild<QTableView*>(s("Z_Grid"))->model()->rowCount(), 1);
    prozor->close();

    for (const char* ime : {"Izb_Kasse", "F_Pisma_Sel"}) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(ime)));
        ASSERT_NE(f, nullptr) << ime;
        EXPECT_EQ(f->objectName(), s(ime));
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(s(ime)));
    }
}

}  // namespace
