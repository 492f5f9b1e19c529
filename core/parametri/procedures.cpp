#include "core/parametri/procedures.h"

#include "data/KatalogProcedura.h"

namespace zorel::core::parametri {

void registrujProcedure() {
    // The whole table, in the order the rows were written: the first row of a key wins.
    KatalogProcedura::registruj(QStringLiteral("s_Parametri_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QStringLiteral(
            "SELECT Par_Id, Par_Naziv, Par_Vrednost FROM Parametri ORDER BY Par_Id")));
    });
}

}  // namespace zorel::core::parametri
