// A bookshop's transfer file at size, one engine (bench_Knjizara.cpp).
#pragma once
#include "bench/ledger/Priprema.h"

namespace zorel::bench {

bool knjizara(const Motor& m);

}  // namespace zorel::bench
