// F_PL_Tipovi_Izbor: picks a partner type. After closing, Tpl_Id > 0 names the chosen type,
// with its name and mark.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_PL_Tipovi_Izbor();

}  // namespace zorel
