// Delivery notes: the tables the invoices read.
#include "data/Shema.h"

namespace zorel::sales::otpremnice {

void Registruj() {
    Shema::registruj({QStringLiteral("sales.otpremnice"),
                      62,
                      QStringLiteral(":/sales/otpremnice/schema.sql"),
                      {}});
}

}  // namespace zorel::sales::otpremnice
