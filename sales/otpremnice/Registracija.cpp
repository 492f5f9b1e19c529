// Delivery notes: the tables and procedures the invoices use.
#include "data/Shema.h"

namespace zorel::sales::otpremnice {

void registrujProcedure();

void Registruj() {
    Shema::registruj({QStringLiteral("sales.otpremnice"),
                      62,
                      QStringLiteral(":/sales/otpremnice/schema.sql"),
                      {}});
    registrujProcedure();
}

}  // namespace zorel::sales::otpremnice
