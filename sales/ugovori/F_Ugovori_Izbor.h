// F_Ugovori_Izbor: the chooser of a contract of the active firm, searched by number, name or
// procurement number (the box typed in last searches alone). Shown modally; afterwards the
// caller reads Ugo_Id (0 when nothing was chosen), Ugo_Br_Dok and Ugo_Naziv.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Ugovori_Izbor();

}  // namespace zorel
