// The payment types of payments to natural persons as a code list, shared by all firms: its
// procedures (with the chooser's list s_Vrste_Isplata_Fizickim_Licima_Izbor), its dialog
// F_Isplate_FL_Vrste_Det, its register F_Isplate_FL_Vrste_List and its chooser
// F_Vrste_Isplata_Izbor, each of its own class.
#pragma once
#include "masterdata/sifarnici/Sifarnik.h"

namespace zorel::payroll {

const sifarnici::Sifarnik& VrsteIsplataFL();

}  // namespace zorel::payroll
