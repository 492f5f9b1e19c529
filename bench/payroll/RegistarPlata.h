#pragma once
// The salary register of a run, its "Proknjizi sve" and the run's posting under "OP", each
// against the same rows read or written raw.

namespace zorel::bench {
struct Motor;
// Measures on the engine and prints program, raw and ratio; false when the figures differ.
bool meriRegistarPlata(const Motor& m);
}  // namespace zorel::bench
