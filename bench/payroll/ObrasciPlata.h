#pragma once
// The OPJ lines and the OD-1 base split of a run of 1,000 salaries against their raw aggregates.

namespace zorel::bench {
struct Motor;
// Measures on the engine and prints program, raw and ratio; false when the figures differ.
bool meriObrascePlata(const Motor& m);
}  // namespace zorel::bench
