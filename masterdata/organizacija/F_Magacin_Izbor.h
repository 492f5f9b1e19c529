// F_Magacin_Izbor: the chooser of a warehouse of the active firm (those with a name). Shown
// modally; afterwards the caller reads Mag_Id (0 when nothing was chosen) and Mag_NAZIV.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Magacin_Izbor();

}  // namespace zorel
