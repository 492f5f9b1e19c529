// F_Operacije_Izbor: the operations chooser " Izbor operacije". The caller may set Fz_Id (only
// that phase's operations; 0 all, set back to 0 on closing), shows it modally and reads Op_Id
// (0 when cancelled), Op_NAZIV and Op_Cena. "Unos nove operacije" adds an operation and lists
// again.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Operacije_Izbor();

}  // namespace zorel
