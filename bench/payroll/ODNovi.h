#pragma once
// The PP OD contribution return of a run of 500 salaries against its band sums read raw.

namespace zorel::bench {
struct Motor;
// Measures on the engine and prints program, raw and ratio; false when the figures differ.
bool meriODNovi(const Motor& m);
}  // namespace zorel::bench
