// The code lists of the employees, shared by all firms: educational profiles (their register,
// dialog and chooser), degrees of professional qualification (no screen: the generic chooser
// lists them as the class "clsStepeniSkolskihSprema"), employee statuses (their chooser); and
// the workplaces of the active firm (their register, dialog and chooser).
#pragma once
#include "masterdata/sifarnici/Sifarnik.h"

namespace zorel::payroll {

extern const sifarnici::Sifarnik kSkolskeSpreme;
extern const sifarnici::Sifarnik kStepeniSkolskihSprema;
extern const sifarnici::Sifarnik kStatusiRadnika;
extern const sifarnici::Sifarnik kRadnaMesta;

}  // namespace zorel::payroll
