#pragma once
// The unpaid loan instalments' list and the loan register's list with its paid sums against
// their raw queries.

namespace zorel::bench {
struct Motor;
// Measures on the engine and prints program, raw and ratio; false when the figures differ.
bool meriKredite(const Motor& m);
// Takes "--kredita=N" (loans) and "--rata=N" (instalments a loan); false for another option.
bool opcijaKredita(const char* arg);
}  // namespace zorel::bench
