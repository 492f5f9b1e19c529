// The payments of a pre-invoice moved onto the final invoice that names it: each link whole
// while the invoice's unpaid amount covers it, else split so that the invoice gets what it
// still has open and the rest stays on the pre-invoice; the invoice never takes more than its
// value.
#pragma once

namespace zorel::purchasing::predracuni {

// Moves the links in one transaction (the screen has asked the user before): a failure on any
// link leaves every link as it was (reported, false). Nothing without a pre-invoice. True when
// the links were moved or none had to be.
bool PrebaciUplateSaPredracuna(int lngZuprId, int lngZurId);

}  // namespace zorel::purchasing::predracuni
