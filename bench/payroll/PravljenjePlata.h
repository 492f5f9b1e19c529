#pragma once
// "Napravi plate" of the bulk gross bases against the same rows written raw.

namespace zorel::bench {
struct Motor;
// Measures on the engine and prints program, raw, ratio and statements per salary; false when
// the rows written differ.
bool meriPravljenjePlata(const Motor& m);
}  // namespace zorel::bench
