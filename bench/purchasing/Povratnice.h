// Returns to suppliers on a consignment location of 20,000 positions of 500 consignors: the
// year-end returns to every consignor against the same headers and items inserted raw, and the
// posting of 1,000 of those returns (20 items each) against the same stock, journal and flag
// writes run raw.
#pragma once
#include <QSqlDatabase>

namespace zorel::bench {

bool MeriPovratnice(const QSqlDatabase& db);

}  // namespace zorel::bench
