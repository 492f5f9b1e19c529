// F_Vro_Izbor: the chooser of the calculation kinds ("Izbor vrste obracuna OS"), searched by
// name; it fills Vro_Id (0 when nothing was chosen) and Vro_NAZIV.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel::assets {
IzborOkvir::Opis F_Vro_Izbor();
}  // namespace zorel::assets
