// The payments to natural persons at start-up: schema, procedures, the payment types' code list,
// the batch document ("IFL") and its screens.
#pragma once

namespace zorel::payroll {

void registrujIsplateFL();
void registrujProcedureIsplataFL();

}  // namespace zorel::payroll
