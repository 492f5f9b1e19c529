// F_Tmpl_Izbor: picks a Word template. The caller shows it modally and reads WT_Id (0 when
// nothing was chosen) and WT_NAZIV.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Tmpl_Izbor();

}  // namespace zorel
