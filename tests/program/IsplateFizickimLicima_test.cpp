// Payments to natural persons in the assembled program: the procedures and screens by name, the
// menu's three entries opened as the menu opens them, and the payment-order template's type
// chooser filling its field.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "finance/virmani/F_Virmani_Det.h"
#include "tests/support/BazaTest.h"
#include "tests/support/TestRukovalac.h"
#include "tests/ui/dijalozi/ModalniOdgovori.h"
#include "ui/forma/VezaPolje.h"

#include <QLabel>
#include <QLineEdit>
#include <memory>

using namespace zorel;
using test::deo;
using test::klikni;

namespace {

class ProgramIsplateFLDb : public test::BazaTest {
  protected:
    void SetUp() override {
        BazaTest::SetUp();
        sesija().lngKomId = 1;
    }
    int broj(const QString& sql, const Sql::Vezivanja& v = {}) {
        return Sql::skalar(db(), sql, v).toInt();
    }
    test::TestRukovalac poruke;
};

TEST_F(ProgramIsplateFLDb, PoImenuIUKatalogu) {
    for (const char* p :
         {"s_Vrste_Isplata_Fizickim_Licima_Lista", "s_Vrste_Isplata_Fizickim_Licima_Izbor",
          "s_Vrste_Isplata_Fizickim_Licima_Dodaj", "s_Zag_Isplate_Fizickim_Licima_Izmeni",
          "s_Isplate_Fizickim_Licima_Kartica", "s_Isplate_Fizickim_Licima_Zbirno_Po_Razdoblju",
          "s_Isplate_Fizickim_Licima_Broj_Isplata_Po_Obracunu", "s_Isplate_Akviziterima_Lista"})
        EXPECT_TRUE(KatalogProcedura::postoji(s(p))) << p;
    for (const char* ime :
         {"F_Isplate_FL_Vrste_List", "F_Isplate_FL_Vrste_Det", "F_Vrste_Isplata_Izbor",
          "F_Isplate_Fizickim_Licima_Det", "F_Isplate_Fizickim_Licima_Sel",
          "F_Isplate_Fizickim_Licima_Kartica", "F_Isplate_Fizickim_Licima_List"}) {
        SCOPED_TRACE(ime);
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(s(ime)));
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(s(ime)));
        ASSERT_TRUE(f);
        EXPECT_EQ(f->objectName(), s(ime));
    }
}

// The template dialog's "..." opens the chooser by name; the chosen type fills its field.
TEST_F(ProgramIsplateFLDb, VirmanBiraVrstuIsplate) {
    const int id =
        broj(s("INSERT INTO Vrste_Isplata_Fizickim_Licima (Vifl_NAZIV, Vifl_OPJ, "
               "Vifl_Red_Br) VALUES ('Autorski honorar', 3, 1) RETURNING Vifl_Id"));
    broj(
        s("INSERT INTO Vrste_Isplata_Fizickim_Licima (Vifl_NAZIV, Vifl_OPJ, Vifl_Red_Br, "
          "Vifl_Za_Prikaz) VALUES ('Skrivena', 1, 2, 0) RETURNING Vifl_Id"));
    F_Virmani_Det d;
    d.EditMod = 2;
    d.Ucitaj();
    test::ModalniOdgovori m({[&](QWidget& izbor) {
        EXPECT_EQ(izbor.windowTitle(), s(" Izbor vrste isplate"));
        deo<QLineEdit>(izbor, s("txtNaziv"))->setText(s("honorar"));
        klikni(izbor, "cmdOdaberi");
    }});
    klikni(d, "cmdVifl");
    EXPECT_EQ(m.prikazane, std::vector<QString>{s("F_Vrste_Isplata_Izbor")});
    auto* v = qobject_cast<VezaPolje*>(deo<QLabel>(d, s("lblVifl"))->parentWidget());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->id(), id);
    EXPECT_EQ(deo<QLabel>(d, s("lblVifl"))->text(), s("Autorski honorar"));
    EXPECT_TRUE(poruke.poruke.empty());
}

}  // namespace
