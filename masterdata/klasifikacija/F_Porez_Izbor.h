// F_Porez_Izbor: the tax-rate chooser. Shown modally; the caller reads Por_Id (0: none
// chosen), Por_Opis and Por_Stopa. "Unos novog poreza" adds a rate and reads the list again.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Porez_Izbor();

}  // namespace zorel
