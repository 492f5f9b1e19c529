#pragma once
// A year's contribution lines and one run's salaries to pay by bank with their employees against
// their raw queries.

namespace zorel::bench {
struct Motor;
// Measures on the engine and prints program, raw and ratio; false when the figures differ.
bool meriDoprinose(const Motor& m);
}  // namespace zorel::bench
