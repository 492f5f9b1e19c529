// Journal vouchers, their lines, link records and voucher types.
#include "data/Shema.h"

namespace zorel::ledger::nalozi {

void registrujProcedure();

void Registruj() {
    Shema::registruj(
        {QStringLiteral("ledger.nalozi"), 51, QStringLiteral(":/ledger/nalozi/schema.sql"), {}});
    registrujProcedure();
}

}  // namespace zorel::ledger::nalozi
