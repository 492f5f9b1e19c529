// The incoming pre-invoices and the book entry dialog as the program starts them: the forms
// reached by name, the entry dialog to the contract of those who open it (Zur_Id, EditMod), and
// the payment links the book moves supplied by the payment folder.
#include "core/Modalno.h"
#include "core/modMetod.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "sales/izlazne/VezeUplata.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"

#include <QLineEdit>
#include <QWidget>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class UlazniPredracuniProgramDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
    }
    void TearDown() override {
        Modalno::postaviRukovaoca({});
        sesija().lngKomId = 0;
        BazaTest::TearDown();
    }
    test::TestRukovalac poruke;
};

TEST_F(UlazniPredracuniProgramDb, FormeIVezeUplata) {
    for (const char* ime :
         {"F_UP_Knjiga", "F_UP_Knjiga_Det", "F_UP_Izbor", "F_UP_Sel", "F_Ur_Knjiga_Det"}) {
        EXPECT_TRUE(modMetod::jeRegistrovana(QLatin1String(ime))) << ime;
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(QLatin1String(ime))) << ime;
    }
    const sales::izlazne::UslugeVeza& u = sales::izlazne::uslugeVeza();
    EXPECT_TRUE(u.veze && u.premesti && u.izmeni && u.dodaj);

    // The entry opened by name as the goods invoice register opens it: its ordinal and number.
    const int pl = Sql::skalar(db(), s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                                       "('D', 'Dobavljac') RETURNING Pl_Id"))
                       .toInt();
    const int zur = Sql::skalar(db(),
                                s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zur_Red_Br, "
                                  "Zur_Br_Dok, Zur_Datum) VALUES (1, :p, 41, 'R-41', "
                                  "'2026-03-01') RETURNING Zur_Id"),
                                {{s("p"), pl}})
                        .toInt();
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Ur_Knjiga_Det")));
    ASSERT_TRUE(f);
    f->setProperty("EditMod", 0);
    f->setProperty("Zur_Id", zur);
    Modalno::postaviRukovaoca([](QObject* d) {
        QMetaObject::invokeMethod(d, "Ucitaj");
        return 0;
    });
    Modalno::PrikaziModalno(f.get());
    EXPECT_EQ(f->findChild<QLineEdit*>(s("txtRbr"))->text(), s("41"));
    EXPECT_EQ(f->findChild<QLineEdit*>(s("txtBrDok"))->text(), s("R-41"));
    EXPECT_EQ(f->property("Zur_Id").toInt(), zur);
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
