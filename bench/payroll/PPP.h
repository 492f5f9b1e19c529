#pragma once
// Parts II and III of the yearly PPP return against raw grouped queries of the same rows.

namespace zorel::bench {
struct Motor;
// Measures on the engine and prints program, raw and ratio; false when the figures differ.
bool meriPPP(const Motor& m);
// The recipients' yearly certificates against the raw yearly aggregates.
bool meriPotvrdePPP(const Motor& m);
}  // namespace zorel::bench
