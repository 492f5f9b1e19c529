// The foreign-currency card screen's own lists, headless: the card lines with the exchange
// difference of each statement line ("IZV"), ordered by "Datum, Potrazuje_Dev", and the totals
// per currency in the order the currencies first appear.
#pragma once
#include "data/RecordSet.h"
#include "finance/kartice/clsPLKartica.h"

#include <QString>

namespace zorel::ListaDevizneKartice {

struct Liste {
    // Datum, Opis, Red_Br, Br_Dok, Val_Oznaka, Duguje_Dev, Potrazuje_Dev, Kursna_Razlika, Kurs,
    // Duguje_Din, Potrazuje_Din.
    RecordSet kartica;
    // Val_Oznaka, Duguje_Dev, Potrazuje_Dev, Saldo_Dev, Kursna_Razlika, Duguje_Din,
    // Potrazuje_Din, Saldo_Din.
    RecordSet zbir;
};

// The card of the legal person (plId > 0) or the natural person for one year (0: all years),
// read through `k`; each statement line's difference read once.
Liste Napravi(clsPLKartica& k, int plId, int flId, const QString& tip, int godina);

}  // namespace zorel::ListaDevizneKartice
