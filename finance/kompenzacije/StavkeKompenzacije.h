// The lines of a set-off as the register writes them from its two offer lists: a document taken
// by its button at its open amount and removed by it again, or given any typed amount (0 removes
// its line; amounts are not compared with the open amount).
#pragma once
#include "finance/kompenzacije/clsKompenzacija.h"

namespace zorel::StavkeKompenzacije {

enum class Strana { Ulazna, Izlazna };  // the supplier's incoming, the buyer's outgoing documents

// The document's open amount: credit less debit of an incoming one, the reverse for outgoing.
double OtvorenIznos(Strana s, double duguje, double potrazuje);
// What the button makes of the line's amount: the open amount for 0, else 0.
double Dugme(Strana s, double iznos, double duguje, double potrazuje);
// Writes the line of one offer row (its Skp_Id, 0 when none; the document and book letter) at the
// amount; the row's Skp_Id afterwards (0 when it has none; unchanged when the write failed).
int Sacuvaj(clsKompenzacija& k, int zkpId, Strana s, int skpId, int dokId, int pisId, double iznos);

}  // namespace zorel::StavkeKompenzacije
