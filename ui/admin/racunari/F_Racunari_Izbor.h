// F_Racunari_Izbor: the chooser of a computer. The caller may set the caption, shows it modally
// and reads Rac_Id (0 when nothing was chosen), Rac_NAZIV, Rac_ConnectionString (the stored
// string, password included, for opening the site; never shown) and Pj_Id (0 for none).
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Racunari_Izbor();

}  // namespace zorel
