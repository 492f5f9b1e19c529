#pragma once
// The four financial statements over a year of journal lines against the same balances read
// raw in one grouped query per column.

namespace zorel::bench {
struct Motor;
// Measures on the engine and prints program, raw and ratio; false when the figures differ.
bool meriBilanse(const Motor& m);
}  // namespace zorel::bench
