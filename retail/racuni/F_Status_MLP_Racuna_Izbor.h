// F_Status_MLP_Racuna_Izbor (" Izbor statusa MLP racuna"): a status of retail invoices.
// Afterwards the caller reads Smr_Id (0 when nothing was chosen) and Smr_Naziv; "Odaberi" on
// an empty list leaves it open.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Status_MLP_Racuna_Izbor();

}  // namespace zorel
