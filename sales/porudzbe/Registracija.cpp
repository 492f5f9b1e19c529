// Customer orders: the table the invoices read.
#include "data/Shema.h"

namespace zorel::sales::porudzbe {

void Registruj() {
    Shema::registruj(
        {QStringLiteral("sales.porudzbe"), 58, QStringLiteral(":/sales/porudzbe/schema.sql"), {}});
}

}  // namespace zorel::sales::porudzbe
