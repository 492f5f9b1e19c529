// The reports benchmarks besides the purchases and sales overview, each on one engine; false
// after a failure (its figures differing from the raw ones, on stderr).
#pragma once

namespace zorel::bench {

struct Motor;

// The salesperson reports and the cost and income structures over a year of invoices.
bool MeriProdavce(const Motor& m);
// The daily catering account of one location and the eco-tax list.
bool MeriDPU(const Motor& m);

}  // namespace zorel::bench
