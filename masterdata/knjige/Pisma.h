// The code list of the scripts books are printed in (Knjizevna_Pisma): its five procedures.
// The Access imports add scripts; no screen changes them.
#pragma once
#include "masterdata/sifarnici/Sifarnik.h"

namespace zorel::masterdata::knjige {

const ::zorel::sifarnici::Sifarnik& KnjizevnaPisma();

}  // namespace zorel::masterdata::knjige
