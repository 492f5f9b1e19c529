// F_Jezici_Izbor: picks a language. The caller shows it modally and reads Jz_Id (0 when nothing
// was chosen), Jz_Naziv and Jz_Oznaka.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Jezici_Izbor();

}  // namespace zorel
