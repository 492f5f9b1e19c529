// The cost types of incoming invoices as a declared code list: its procedures, the register
// F_Ur_Tip_Lista, the dialog F_Ur_Tip_Det and the chooser F_Ur_Tip_Izbor.
#pragma once
#include "masterdata/sifarnici/Sifarnik.h"

namespace zorel::purchasing::knjiga {

const sifarnici::Sifarnik& TipoviUlaznihRacuna();

}  // namespace zorel::purchasing::knjiga
