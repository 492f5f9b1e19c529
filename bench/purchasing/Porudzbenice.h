// The purchase order register over ten years of 5,000 orders (two items each) against the raw
// query of its period.
#pragma once
#include <QSqlDatabase>

namespace zorel::bench {

bool MeriPorudzbenice(const QSqlDatabase& db);

}  // namespace zorel::bench
