// The send of outgoing invoices to the agency at size, one engine (bench_Slanje.cpp).
#pragma once
#include "bench/ledger/Priprema.h"

namespace zorel::bench {

bool slanje(const Motor& m);

}  // namespace zorel::bench
