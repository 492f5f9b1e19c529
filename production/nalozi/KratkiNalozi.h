// What the short work-order register needs beyond the class: the copies made from it (a plain
// copy to renumber and change, and the storno copy that reverses a posted order), each one
// transaction on cnBaza (joining an open one) whose failure is reported and gives 0, and the
// stock balance its line check reads.
#pragma once

namespace zorel::production::nalozi {

// An unposted, non-storno copy of the order with its lines, the next ordinal of the year of
// its date and the next free number (under the numbering lock); the copy's id.
int KopirajNalog(int znlId);
// A storno copy of the order: marked, unposted, the product's quantity and every line's
// quantity negated, the lines' scrap and selling price 0, and linked to the order it reverses.
// 0 without a copy for an order that is a storno copy itself or has been reversed already.
int StornirajNalog(int znlId);
// Whether a storno copy of the order exists.
bool JeStorniran(int znlId);
// Sets or clears the order's posted-to-stock flag without touching stock, in service mode
// only; whether it ran.
bool NasilnoPostavi(int znlId, bool proknjizeno);
// The article's balance at the stock location, unrounded; 0 without a position.
double Stanje(int zlgId, int robId);

}  // namespace zorel::production::nalozi
