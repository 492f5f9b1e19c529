// Outgoing pre-invoices: the table the invoices read.
#include "data/Shema.h"

namespace zorel::sales::predracuni {

void Registruj() {
    Shema::registruj({QStringLiteral("sales.predracuni"),
                      57,
                      QStringLiteral(":/sales/predracuni/schema.sql"),
                      {}});
}

}  // namespace zorel::sales::predracuni
