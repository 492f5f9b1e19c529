// What the incoming advance dialog computes and looks up: the totals of an advance's cost rows
// and what they make of the advance, and the check of its ordinal against the firm's others.
#pragma once
#include "purchasing/knjiga/UnosKnjige.h"

namespace zorel::purchasing::avansi {

// The advance's cost rows summed; imaRedova false (and nothing else) without rows.
unosKnjige::ZbirTroskova SaberiTroskoveAvansa(int zuaId);
// The sums into the advance (VAT flag, rate, cost type, value, tax) through its change; the
// advance's id, 0 when refused, -1 on an error.
int SnimiZbirTroskovaAvansa(int zuaId, const unosKnjige::ZbirTroskova& z);
// Another advance of the active firm with that ordinal, dated in that year.
bool RedniBrojAvansaZauzet(int zuaId, int redBr, int godina);
// 1 plus the largest ordinal of the firm's advances dated this year, the advance left out.
int SledeciRedniBrojAvansa(int zuaId);

}  // namespace zorel::purchasing::avansi
