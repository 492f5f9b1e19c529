// The pre-invoice book over five years of 20,000 pre-invoices, each with a payment link and a
// covering entry, against the raw query of its view.
#pragma once
#include <QSqlDatabase>

namespace zorel::bench {

bool MeriPredracune(const QSqlDatabase& db);

}  // namespace zorel::bench
