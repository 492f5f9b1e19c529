// The book of incoming advances over five years of 20,000 advances with 60,000 cost rows and
// their payments: the view of the five years (the advances and every cost row read once, keyed
// by advance) against the raw queries of the same rows read whole.
#pragma once
#include <QSqlDatabase>

namespace zorel::bench {

bool MeriUlazneAvanse(const QSqlDatabase& db);

}  // namespace zorel::bench
