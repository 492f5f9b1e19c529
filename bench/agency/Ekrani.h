// The agency's screens measured through our layer on the generated data: the year's voucher
// register (first page), the trial balance against one raw aggregate, an account card, a
// partner card, and a keystroke in the partner and article choosers. Each read is checked
// against what the generator wrote; false after a mismatch (reported on stderr).
#pragma once
#include "bench/agency/Agencija.h"

namespace zorel::bench {

bool izmeriEkrane(const QSqlDatabase& db, const Podaci& p, const char* motor);

}  // namespace zorel::bench
