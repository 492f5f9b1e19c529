// The purchase calculations on generated data: the retail calculation of a bookshop invoice of
// 60 titles whose location has a year of 50,000 trade-book rows, against the same printout without
// its "TK broj"; the calculation browser over a year of 20,000 calculations, against the raw list
// query.
#pragma once
#include <QSqlDatabase>

namespace zorel::bench {

bool MeriKalkulacije(const QSqlDatabase& db, int pl);

}  // namespace zorel::bench
