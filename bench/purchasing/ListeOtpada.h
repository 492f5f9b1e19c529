// The waste record lists on generated data: the period list of one article over 50,000 posted
// receipt movements of its year, against the same rows with a raw window sum over the card
// (the medians of three; target 2 times).
#pragma once
#include <QSqlDatabase>

namespace zorel::bench {

bool MeriListeOtpada(const QSqlDatabase& db);

}  // namespace zorel::bench
