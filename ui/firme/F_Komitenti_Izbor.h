// F_Komitenti_Izbor: the firm chooser. The caller shows it modally (it sets nothing before) and
// reads Kom_Id (0 when nothing was chosen), Kom_NAZIV and blnIzbor ("Odaberi" was pressed).
// "Unos novog komitenta" (Command1) adds a firm through the detail form and lists the firms again.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Komitenti_Izbor();

}  // namespace zorel
