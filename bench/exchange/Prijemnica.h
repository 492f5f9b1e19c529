// A goods receipt file at size, one engine (bench_Prijemnica.cpp).
#pragma once
#include "bench/ledger/Priprema.h"

namespace zorel::bench {

bool prijemnica(const Motor& m);

}  // namespace zorel::bench
