#pragma once
// The payroll run list and one run's salary list against their raw queries.

namespace zorel::bench {
struct Motor;
// Measures on the engine and prints program, raw and ratio; false when the figures differ.
bool meriPlate(const Motor& m);
// Takes "--meseci=N" (months of runs) and "--plata=N" (salaries a run); false for another option.
bool opcijaPlata(const char* arg);
}  // namespace zorel::bench
