// Customer orders: the table the invoices read, and the order printout that the purchase orders
// and the customer orders share.
#include "data/Shema.h"
#include "sales/porudzbe/rptPorudzbenica_Ramin.h"

namespace zorel::sales::porudzbe {

void Registruj() {
    Shema::registruj(
        {QStringLiteral("sales.porudzbe"), 58, QStringLiteral(":/sales/porudzbe/schema.sql"), {}});
    rptPorudzbenica_Ramin::registruj();
}

}  // namespace zorel::sales::porudzbe
