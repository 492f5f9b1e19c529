// The trade book, the PK book and the flat-rate turnover book: schema, procedures, the
// trade-book sources over the stock tables and the screens by name.
#include "data/Shema.h"

namespace zorel::ledger::knjige {

void registrujProcedure();
void registrujIzvore();
void registrujForme();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("ledger.knjige"), 54, QStringLiteral(":/ledger/knjige/schema.sql"), {}});
    registrujProcedure();
    registrujIzvore();
    registrujForme();
}

}  // namespace zorel::ledger::knjige
