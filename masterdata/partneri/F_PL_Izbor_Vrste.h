// F_PL_Izbor_Vrste: picks a partner kind. After closing, Vpl_Id > 0 names the chosen kind.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_PL_Izbor_Vrste();

}  // namespace zorel
