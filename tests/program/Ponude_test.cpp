// Offers as the program starts them: the header, line and selection dialogs reached by name,
// their procedures in the catalogue, and the line's cost price from a bill of materials, which
// production supplies.
#include "core/modMetod.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "production/sastavnice/clsSastavnica.h"
#include "sales/ponude/CenaKostanja.h"
#include "tests/support/BazaTest.h"

#include <QLabel>
#include <memory>
#include "data/Tekst.h"

using namespace zorel;

namespace {

class PonudeProgramDb : public test::BazaTest {};

TEST_F(PonudeProgramDb, DijaloziProcedureICenaKostanja) {
    for (const char* ime : {"F_Ponuda_Det", "F_Ponuda_Stavka_Det", "F_Ponuda_Sel"}) {
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(QLatin1String(ime)));
        ASSERT_NE(f, nullptr) << ime;
    }
    for (const char* ime :
         {"s_Zi_Pon_Dodaj", "s_Zi_Pon_Izmeni", "s_Zi_Pon_Brisi", "s_Zi_Pon_Lista", "s_Zi_Pon_Vidi",
          "s_Zi_Pon_Realizacija", "s_Si_Pon_Dodaj", "s_Si_Pon_Izmeni", "s_Si_Pon_Brisi",
          "s_Si_Pon_Lista", "s_Si_Pon_Vidi", "s_Slike_Dodaj", "s_Slike_Izmeni", "s_Slike_Brisi",
          "s_Slike_Lista", "s_Slike_Vidi"})
        EXPECT_TRUE(KatalogProcedura::postoji(QLatin1String(ime))) << ime;

    // A bill of one unit: an operation of 2 at 5.25.
    const int robId =
        Sql::skalar(db(), s("INSERT INTO Roba (Kom_Id, Por_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) "
                            "VALUES (1, 4, 1, 'P', 'P') RETURNING Rob_Id"))
            .toInt();
    const int op = Sql::skalar(db(), s("INSERT INTO Operacije (Op_Sifra, Op_Naziv, Op_Cena) "
                                       "VALUES ('001', 'Rez', 5.25) RETURNING Op_Id"))
                       .toInt();
    clsSastavnica b;
    const int zs = b.Dodaj(robId, 1, 1, s("S"), QString(), true);
    ASSERT_GT(zs, 0);
    b.DodajStavku(zs, 0, op, 1, 2, 0);
    EXPECT_NEAR(ponude::CenaKostanja(robId, 1), 10.5, 1e-9);
}

}  // namespace
