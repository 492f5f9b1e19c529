// What the book of outgoing invoices prints, without its window: the statutory book's rows
// (rptKIR, P1 to P17, the invoice's share not paid by advances, the advances as rows of their
// own when the parameter asks) with the rates of its two taxed slots, and the tax-calculation
// book's rows (rptKnjigaIR) from the view as shown.
#pragma once
#include "data/RecordSet.h"
#include "sales/avansi/KnjigaAvansa.h"
#include "ui/report/StopePdv.h"

#include <functional>

namespace zorel::knjigaIzlaznih {

// The advances an invoice closes (clsZirAvansi::NapuniListuPoRedovnomRacunuZaStampu).
using CitanjeAvansa = std::function<RecordSet(int zirId)>;
RecordSet AvansiZaStampu(int zirId);

// The rows of rptKIR from the view (from its first row): one per invoice, followed, with
// `povezaniAvansi`, by one negative row per advance it closes. The two taxed slots take the two
// highest rates among the taxed rows (an invoice's revenue lines, else its own rate; the
// advances' rates); a further rate counts in P7 and P16 only. `prihodi`: the revenue lines
// (PrihodiIzListe of the book list).
struct KIR {
    RecordSet redovi;
    report::Stope stope;
};
KIR ZaKIR(const RecordSet& knjiga, bool inostrani, bool povezaniAvansi,
          const knjigaAvansa::Prihodi& prihodi, const CitanjeAvansa& avansi = AvansiZaStampu);

// The rows as shown, in the 7-bit code, in the fields of rptKnjigaIR (the view's first
// fourteen).
RecordSet ZaKnjiguIR(const RecordSet& prikazani);

// The series line of the statutory book: "POKLONI" for gifts, else the series.
QString SerijaKIR(int bytPokloni, bool inostrani);

}  // namespace zorel::knjigaIzlaznih
