// Lines of a voucher with their linked lines: an account may name linked accounts
// (clsKonta::IzlistajVezanaKonta), whose lines follow the main line's amounts on the same or
// the opposite side.
#pragma once
#include <vector>

namespace zorel::StavkeNaloga {

// Adds the line on the account with the legal or natural person, then one line for every
// linked account in the order listed: the same person where the linked account takes partners
// and none otherwise, amounts 0, the new line as its main line. One transaction; the ids, main
// line first, or none when anything failed.
std::vector<int> DodajSaVezanim(int zknId, int konId, int plId, int flId);

// After the debit or the credit of a main line changed: each line of the voucher whose main
// line it is takes its debit and credit, on the same sides where its account's link says so
// and swapped otherwise, keeping everything else of its own. A line whose account is no longer
// linked stays as it is. One transaction; the number of lines written, -1 after a failure.
int PrenesiIznose(int zknId, int sknId);

}  // namespace zorel::StavkeNaloga
