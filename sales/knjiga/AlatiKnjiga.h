// What the tools of both invoice books share: the list of differences the entry check shows
// (Naziv, Vrednost), the tax included in a value, and the bounds of a list's ids for reading
// the lines of every listed invoice at once.
#pragma once
#include "data/RecordSet.h"

#include <utility>

namespace zorel::sales::knjiga {

// The empty list of differences: Naziv (text), Vrednost (double).
RecordSet SkupRazlika();
void DodajRazliku(RecordSet& rs, const QString& naziv, double vrednost);
// The tax included in `vrednost` at the rate `stopa` (percent), to `decimala` half to even.
double PorezUVrednosti(double vrednost, double stopa, int decimala);
// The smallest and the largest id of `polje` over the list's rows; (0, 0) when it has none.
std::pair<int, int> OpsegIdova(const RecordSet& lista, const QString& polje);

}  // namespace zorel::sales::knjiga
