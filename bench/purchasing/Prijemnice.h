// Goods receipts on generated data: posting and unposting a receipt of 1,000 lines into a
// location at selling prices whose every position holds goods at another price (each line
// levelled), against the same rows written raw (the medians of three rounds; target 3 times);
// a year's list of 5,000 receipts of 50,000 lines against its raw query (target 2 times), and
// moving through that year's register, each move reloading the lines, against the raw line
// query (target 2 times); "Proknjizi SVE u robno" over 5,000 receipts against the stock rows
// written raw (target 3 times).
#pragma once
#include <QSqlDatabase>

namespace zorel::bench {

bool MeriPrijemnice(const QSqlDatabase& db);

}  // namespace zorel::bench
