// Cash-desk movement kinds.
#include "core/Shema.h"

namespace zorel::finance::blagajna {

void Registruj() {
    Shema::registruj({QStringLiteral("finance.blagajna"), 75, QStringLiteral(":/finance/blagajna/schema.sql"), {}});
}

}  // namespace zorel::finance::blagajna
