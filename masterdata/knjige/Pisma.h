// The code list of the scripts books are printed in (Knjizevna_Pisma): its five procedures and
// the chooser F_Knjizevna_Pisma_Izbor. The Access imports add scripts; no screen changes them.
#pragma once
#include "masterdata/sifarnici/Sifarnik.h"

namespace zorel::masterdata::knjige {

const ::zorel::sifarnici::Sifarnik& KnjizevnaPisma();

}  // namespace zorel::masterdata::knjige
