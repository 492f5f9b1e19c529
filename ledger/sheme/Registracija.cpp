// Posting schemes per firm and document type.
#include "core/Shema.h"

namespace zorel::ledger::sheme {

void Registruj() {
    Shema::registruj({QStringLiteral("ledger.sheme"), 52, QStringLiteral(":/ledger/sheme/schema.sql"), {}});
}

}  // namespace zorel::ledger::sheme
