// The firm's loans and their instalment plans: the schema, the procedures and the forms by name.
#pragma once

namespace zorel::payroll {

void registrujKreditnePlanove();
void registrujProcedureKreditnihPlanova();

}  // namespace zorel::payroll
