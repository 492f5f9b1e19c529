// F_Zipr_Izbor: the chooser of open pre-invoices (" Izbor izlaznih predracuna"). With a buyer
// (lngPlId) his wholesale pre-invoices whose value is above their invoices' sum; without one the
// retail pre-invoices no retail invoice took. The caller reads Zipr_Id (0: nothing chosen),
// Zipr_Br_Dok, Pl_Naziv (a natural person's name when the buyer is one), Zipr_Vrednost and
// Zipr_Valuta.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Zipr_Izbor();

}  // namespace zorel
