// The send of outgoing invoices to the agency at size, one engine (bench_Slanje.cpp).
#pragma once
#include "bench/ledger/Priprema.h"

namespace zorel::bench {

bool slanje(const Motor& m);
// Receiving at the agency at size (bench_Prijem.cpp).
bool prijem(const Motor& m);

}  // namespace zorel::bench
