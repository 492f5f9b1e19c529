// The book of incoming invoices over a year of 20,000 invoices, 60,000 cost rows and 30,000
// payment links: the book list with the build of the register's rows against the raw query of
// the same rows; the statutory book of received invoices of that year against the same raw
// rows; the tax check of the list, the accounts by cost type and the renumbering of the year
// against their raw statements.
#pragma once
#include <QSqlDatabase>

namespace zorel::bench {

bool MeriKnjiguUR(const QSqlDatabase& db);

}  // namespace zorel::bench
