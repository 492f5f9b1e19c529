// F_Porudzba_Kupca_Izbor: the chooser of one customer order (" Izbor porudzbi") for the invoice
// and delivery-note dialogs. The caller sets lngPlId (the buyer; 0 every order of the firm) and,
// for the lines due for delivery, blnZaIsporuku (false again after it closes); it reads
// Zipor_Id (0: none chosen), Zipor_Br_Dok, Pl_Naziv, Zipor_Vrednost and, in the delivery mode,
// Sipor_Id and Sipor_Kolicina. The box txtbr_dok looks for the typed text in the number.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Porudzba_Kupca_Izbor();

}  // namespace zorel
