// The choosers of the loans' code lists: "  Izbor vrste kredita" (F_Krediti_Vrste_Izbor: Vkr_Id,
// Vkr_Naziv) and "  Izbor nacina isplata rata kredita" (F_Krediti_Vrste_Isplata_Izbor: Nik_Id,
// Nik_Naziv), each a search box over the name and one column "Naziv"; id 0 after "Odustani".
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Krediti_Vrste_Izbor();
IzborOkvir::Opis F_Krediti_Vrste_Isplata_Izbor();

}  // namespace zorel
