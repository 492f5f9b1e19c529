// F_Tipovi_Svojstava_Izbor: picks a property type. The caller shows it modally and reads Ts_Id
// (0 when nothing was chosen) and Ts_Opis.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Tipovi_Svojstava_Izbor();

}  // namespace zorel
