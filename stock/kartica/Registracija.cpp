#include "data/Shema.h"
#include "stock/kartica/IzvoriKartice.h"

namespace zorel::stock::kartica {

void registrujProcedure();

void Registruj() {
    registrujProcedure();
    // Every connection makes its card views from the sources registered at start-up.
    Shema::registrujKorakVeze(QStringLiteral("stock.kartica"), IzvoriKartice::obnovi);
}

}  // namespace zorel::stock::kartica
