// F_Klase_Izbor: picks a registered class. The caller shows it modally and reads Kls_Id (0 when
// nothing was chosen) and Kls_NAZIV.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Klase_Izbor();

}  // namespace zorel
