// The chart of accounts, linked accounts, AOP numbers and position corrections.
#include "core/Shema.h"

namespace zorel::ledger::konta {

void Registruj() {
    Shema::registruj({QStringLiteral("ledger.konta"), 50, QStringLiteral(":/ledger/konta/schema.sql"), {}});
}

}  // namespace zorel::ledger::konta
