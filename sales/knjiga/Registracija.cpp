// The outgoing invoice book: the revenue lines of the invoices.
#include "data/Shema.h"

namespace zorel::sales::knjiga {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("sales.knjiga"), 61, QStringLiteral(":/sales/knjiga/schema.sql"), {}});
    registrujProcedure();
}

}  // namespace zorel::sales::knjiga
