/*
 * Enters the card module in the program's registries at start-up: its procedures, two steps run
 * for connections, and two forms created by name.
 */
#include "core/modMetod.h"
#include "data/Shema.h"
#include "stock/kartica/F_Kartica.h"
#include "stock/kartica/F_Kartica_Sel.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/kartica/ProveraLagera.h"

namespace zorel::stock::kartica {

void registrujProcedure();

void Registruj() {
    registrujProcedure();
    // Every connection makes its card views from the sources registered at start-up.
    Shema::registrujKorakVeze(QStringLiteral("stock.kartica"), IzvoriKartice::obnovi);
    Shema::registrujKorakVeze(QStringLiteral("stock.provera"), ProveraLagera::napraviOkidace);
    // Only the factory is stored; no form is built until the lambda is called.
    modMetod::registruj(QStringLiteral("F_Kartica"),
                        {[] { return new F_Kartica; }, {QStringLiteral("Show")}});
    modMetod::registruj(QStringLiteral("F_Kartica_Sel"), {[] { return new F_Kartica_Sel; }, {}});
}

}  // namespace zorel::stock::kartica
