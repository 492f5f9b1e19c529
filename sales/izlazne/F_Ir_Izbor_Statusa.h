// F_Ir_Izbor_Statusa: the chooser of an invoice status. Shown modally; afterwards the caller
// reads Sr_Id (0 when nothing was chosen) and Sr_NAZIV.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Ir_Izbor_Statusa();

}  // namespace zorel
