// F_IR_Izbor: the chooser of outgoing invoices (" Izbor izlaznih racuna"), usually of one buyer
// (lngPlId or lngFlId preset), with their book letters, paid amount and balance; for an
// interest calculation without a buyer (blnZaObracunKamata, lngZokId) the invoices still open
// at their due date. The caller reads Zir_Id (0: nothing chosen), Zir_Br_Dok, Zir_Vrednost,
// Zir_Placeno, Zir_Datum, Zir_Valuta, Pl_Naziv and the chosen invoice's lngPlId and lngFlId.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_IR_Izbor();

}  // namespace zorel
