#pragma once
// The M-4 auxiliary summary of a year and one employee's average pay over a year against raw
// grouped queries of the same rows.

namespace zorel::bench {
struct Motor;
// Measures on the engine and prints program, raw and ratio; false when the figures differ.
bool meriGodisnjeListe(const Motor& m);
}  // namespace zorel::bench
