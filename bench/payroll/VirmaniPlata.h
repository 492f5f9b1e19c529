#pragma once
// The e-banking file and the FX list of one run's net salaries against their raw reads.

namespace zorel::bench {
struct Motor;
// Measures on the engine and prints program, raw and ratio; false when the figures differ.
bool meriVirmanePlata(const Motor& m);
}  // namespace zorel::bench
