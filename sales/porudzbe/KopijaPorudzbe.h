// A customer order copied with its lines, as the register's copy command makes it.
#pragma once

namespace zorel::kopijaPorudzbe {

// A new order with every column of the copied one (its date, buyer, flags) and its lines,
// neither realised nor printed, with the next ordinal and the next number of the copied one's
// year, both taken under the numbering lock inside the copy's transaction: the new Zipor_Id.
// Whole or nothing; Greska on a failure.
int Kopiraj(int lngZiporId);

}  // namespace zorel::kopijaPorudzbe
