#pragma once
// The IMS turnover file of a year of invoice lines against the raw read of those rows.

namespace zorel::bench {
struct Motor;
// Measures on the engine and prints program, raw and ratio; false when the figures differ.
bool meriIzvozIMS(const Motor& m);
// Takes "--ims=N" (invoice lines); false for another option.
bool opcijaIzvozIMS(const char* arg);
}  // namespace zorel::bench
