#pragma once
// The payments register's batches with their net sums and counts and a person's payment card
// against their raw queries.

namespace zorel::bench {
struct Motor;
// Measures on the engine and prints program, raw and ratio; false when the figures differ.
bool meriIsplateFL(const Motor& m);
// Takes "--isplata=N" (batches) and "--stavki=N" (items a batch); false for another option.
bool opcijaIsplataFL(const char* arg);
}  // namespace zorel::bench
