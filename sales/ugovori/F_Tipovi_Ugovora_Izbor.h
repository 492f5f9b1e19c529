// F_Tipovi_Ugovora_Izbor: the chooser of a contract type (one list for the database). Shown
// modally; afterwards the caller reads Tugo_Id (0 when nothing was chosen), Tugo_NAZIV and
// Tugo_Oznaka.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Tipovi_Ugovora_Izbor();

}  // namespace zorel
