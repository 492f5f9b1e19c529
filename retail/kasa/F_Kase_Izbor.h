// F_Kase_Izbor (" Izbor kase"): one of the cash registers, searched by name anywhere in it.
// Afterwards the caller reads Kas_Id (0 when nothing was chosen) and Kas_NAZIV; "Odaberi" on
// an empty list does nothing.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Kase_Izbor();

}  // namespace zorel
