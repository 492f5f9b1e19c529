// F_PL_Izbor_PodVrste: picks a subkind of the kind the caller sets in the property Vpl_Id. After
// closing, Vpr_Id > 0 names the chosen subkind.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_PL_Izbor_PodVrste();

}  // namespace zorel
