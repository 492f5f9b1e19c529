#pragma once
// "Izvoz listica u HTML" of a run of 500 salaries: the HTML slips written against the raw reads
// of their rows; the mail is not measured.

namespace zorel::bench {
struct Motor;
// Measures on the engine and prints program, raw, ratio and time per slip; false when the
// figures differ.
bool meriIzvozListica(const Motor& m);
}  // namespace zorel::bench
