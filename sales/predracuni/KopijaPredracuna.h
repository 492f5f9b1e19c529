// A pre-invoice copied with its items, as the registers' "Kopiranje" makes it.
#pragma once

namespace zorel::kopijaPredracuna {

// A new pre-invoice with every column of the copied one (its date, buyer, texts) and its items,
// with the next ordinal and the next number of the copied one's year and kind, both taken under
// the numbering lock inside the copy's transaction: the new Zipr_Id. Whole or nothing; Greska
// on a failure.
int Kopiraj(int lngZiprId);

}  // namespace zorel::kopijaPredracuna
