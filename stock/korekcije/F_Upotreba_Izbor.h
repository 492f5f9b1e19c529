// F_Upotreba_Izbor: the picker of goods in use (" Izbor robe na upotrebi") for a write-off from
// use: the lines of the firm's posted internal requisitions into use, filtered by code (txtSifra)
// or name (txtNaziv), each box literally and alone. "Odaberi" or Enter gives Rob_Id, Rob_NAZIV,
// Sit_Id, Kolicina (the quantity handed into use) and Cena; "Odustani" or Esc gives Rob_Id 0.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Upotreba_Izbor();

}  // namespace zorel
