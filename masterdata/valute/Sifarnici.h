// The code-list declarations of currencies and interest rates.
#pragma once
#include "masterdata/sifarnici/Sifarnik.h"

namespace zorel::valute {

const sifarnici::Sifarnik& Valute();
// The interest rates of the register (calculation id 0); its dialog is F_Kamatne_Stope_Det.
const sifarnici::Sifarnik& KamatneStope();

}  // namespace zorel::valute
