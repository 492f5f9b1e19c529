// What the tools of the incoming invoice book compute, headless: the check of the entered tax
// amounts over the list, the ledger accounts the current invoice's cost types post to, and the
// payment order of an invoice.
#pragma once
#include "data/RecordSet.h"
#include "sales/izlazne/VezeUplata.h"

namespace zorel::alatiKnjigeUR {

// Rows of Naziv (the invoice's ordinal) and Vrednost (stored tax less computed tax) for every
// difference, walking `lista` (the register's rows as shown) from its first row: an invoice
// without cost rows by its rate text (not numeric: 0), one with cost rows by each row that is
// not import VAT (the cost rows of the whole list in one read).
RecordSet KontrolaUnosa(const RecordSet& lista);

// Rows of Naziv ("Tip (OZN); konto") and Vrednost: each cost row of the invoice (or, with a
// cost type of its own, the invoice) against the lines of the active firm's posting schemes
// that name its cost type. One read-only query.
RecordSet KontaPoTroskovima(int zurId);

// The payment order of an invoice (supplier, number, ordinal, unpaid rest): the firm pays the
// supplier "Pla}anje po ra~unu broj " + number. imaRacunPrimaoca is false when the supplier has
// no bank account.
struct Virman {
    sales::izlazne::NalogVirmana nalog;
    bool imaRacunPrimaoca = false;
};
Virman PopuniVirman(int plId, const QString& brDok, int redBr, double razlika);

}  // namespace zorel::alatiKnjigeUR
