// KomandeUR: the whole-invoice commands of the incoming invoice register that change an
// invoice's state: posting to the ledger under "UR" together with its dependent-cost invoices
// and back, the copy and the storno, the delete with its gates and the goods receipts that may
// be linked. Each command shows its own refusals; the register refreshes what it shows.
#pragma once
#include "data/RecordSet.h"

#include <QString>

namespace zorel::KomandeUR {

// Posts the invoice and, into the same voucher, its dependent-cost invoices that have an
// ordinal and are not yet posted; one transaction. The voucher id, 0 when refused or failed.
int ProknjiziUFinansijsko(int zurId);
// Unposts the cost invoices whose link has Ima_Nalog 0, then the invoice; one transaction.
bool RasknjiziIzFinansijskog(int zurId);

// The copy (storno: flagged, quantities negated, values, VAT and split rebuilt) of the invoice,
// unposted, with the next ordinal over both series of the current year and no calculation
// number; whole or nothing. The new id, 0 after a reported failure.
int Kopiraj(int zurId, bool storno);

// The delete command after the change test: the item gate, the question, clsZur::Brisi.
bool Brisi(int zurId);

// The receipts of the active firm that the invoice may take: those without an invoice of the
// same supplier, and those linked to it; never one into the location lngZlgIdNasLager. The
// column Pripada is 1 for a linked receipt.
RecordSet PrijemniceZaRacun(int zurId, int plId, int flId);
// Links the receipt to the invoice or unlinks it, then rebuilds the invoice's VAT and split;
// one transaction.
bool PrebaciPrijemnicu(int zurId, int zupId);

}  // namespace zorel::KomandeUR
