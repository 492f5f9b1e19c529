#pragma once
// The M-4 register's load (the yearly procedure and the rows with their service) against the
// same sums read raw in one grouped query.

namespace zorel::bench {
struct Motor;
// Measures on the engine and prints program, raw and ratio; false when the figures differ.
bool meriM4(const Motor& m);
}  // namespace zorel::bench
