// F_Konta_Izbor: the account chooser ("  Izbor konta"), shown modally. The caller may set the
// window title before showing it and reads Kon_Id (0: nothing chosen), Kon_Konto, Kon_Naziv and
// blnPLFLAnalitika afterwards.
//
//   txtKonto (numbers that begin with the text) | txtNaziv (names that contain it) | Z_Grid
//   cmdDodaj "Unos novog konta" | cmdIzmeni "Izmena konta" | cmdOdaberi "Odaberi" | cmdOdustani
//   "Odustani"
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Konta_Izbor();

}  // namespace zorel
