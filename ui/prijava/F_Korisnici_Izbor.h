// F_Korisnici_Izbor: the user chooser of the sign-in. The caller shows it modally and reads
// Kor_Id, Kor_Korisnicko_Ime and blnImaLozinku (the chosen user has a password).
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

IzborOkvir::Opis F_Korisnici_Izbor();

}  // namespace zorel
