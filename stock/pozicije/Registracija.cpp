// Stock positions: receipt and issue at the weighted average, position queries.
#include "stock/pozicije/procedures.h"

namespace zorel::stock::pozicije {

void Registruj() {
    registrujProcedure();
    registrujProcedureListi();
}

}  // namespace zorel::stock::pozicije
