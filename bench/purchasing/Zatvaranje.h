// Closing purchase orders on generated data: a year's 100,000 order items and 1,000,000 links
// to incoming invoice items; the master list of the order items with their closed sums and one
// dependent reload on a row move, each against the raw query of the same rows (goal 2 times).
#pragma once
#include <QSqlDatabase>

namespace zorel::bench {

bool MeriZatvaranjePorudzbi(const QSqlDatabase& db);

}  // namespace zorel::bench
