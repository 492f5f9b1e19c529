// The assembled program and the firm's loans: the loans' and unpaid instalments' procedures are
// in the catalogue, the table is there, the interest calculation's instalment chooser and the
// loans' register, dialog and selection are made by name.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "tests/support/BazaTest.h"
#include "ui/IzborOkvir.h"

#include <memory>

using namespace zorel;

namespace {

class ProgramKreditniPlanoviDb : public test::BazaTest {};

TEST_F(ProgramKreditniPlanoviDb, PoImenuIUKatalogu) {
    for (const char* p : {"s_Rate_Lista_Neplacenih", "s_Krediti_Lista", "s_Krediti_Vidi",
                          "s_Krediti_Dodaj", "s_Krediti_Izmeni", "s_Krediti_Brisi", "s_Rate_Vidi"})
        EXPECT_TRUE(KatalogProcedura::postoji(s(p))) << p;
    EXPECT_FALSE(Sql::kolone(db(), s("Krediti")).isEmpty());
    EXPECT_FALSE(modMetod::NajavljenaImena().contains(s("F_Rate_Izbor")));
    std::unique_ptr<QObject> f(modMetod::NapraviFormu(s("F_Rate_Izbor")));
    auto* izbor = qobject_cast<IzborOkvir*>(f.get());
    ASSERT_TRUE(izbor);
    EXPECT_EQ(izbor->objectName(), s("F_Rate_Izbor"));
    EXPECT_EQ(izbor->windowTitle(), s(" Izbor neplacenih rata"));
    EXPECT_TRUE(izbor->polje(s("txtPartija")));
    EXPECT_TRUE(izbor->polje(s("txtDobavljac")));
    const struct {
        const char* ime;
        const char* naslov;
    } forme[] = {{"F_Krediti_List", "Krediti"},
                 {"F_Krediti_Det", " Kredit"},
                 {"F_Krediti_Sel", "Selekcija"}};
    for (const auto& f : forme) {
        SCOPED_TRACE(f.ime);
        EXPECT_FALSE(modMetod::NajavljenaImena().contains(s(f.ime)));
        std::unique_ptr<QObject> o(modMetod::NapraviFormu(s(f.ime)));
        ASSERT_TRUE(o);
        EXPECT_EQ(o->objectName(), s(f.ime));
    }
}

}  // namespace
