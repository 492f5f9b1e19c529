// The register of returns to suppliers over 10 years of 5,000 returns (one item each): its list
// of the current year against the raw list query of the same period.
#pragma once
#include <QSqlDatabase>

namespace zorel::bench {

bool MeriRegistarPovratnica(const QSqlDatabase& db);

}  // namespace zorel::bench
