// Work orders: the table the invoice lines read. Its schema comes before the invoices', whose
// lines refer to it.
#include "data/Shema.h"

namespace zorel::production::nalozi {

void Registruj() {
    Shema::registruj({QStringLiteral("production.nalozi"),
                      59,
                      QStringLiteral(":/production/nalozi/schema.sql"),
                      {}});
}

}  // namespace zorel::production::nalozi
