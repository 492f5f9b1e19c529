// Posting 1,000 cost invoices of one supplier to the ledger from the book of incoming invoices
// ("Proknjizi sve" from the first row, every question answered "Da") against the same voucher
// rows and flags written raw, one transaction per invoice.
#pragma once
#include <QSqlDatabase>

namespace zorel::bench {

bool MeriKnjizenjeKnjigeUR(const QSqlDatabase& db);

}  // namespace zorel::bench
