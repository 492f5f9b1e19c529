#pragma once

namespace zorel::payroll {
void Registruj();
void registrujProcedureRata();
// The salaries and their value rows: procedures and declaration.
void registrujPlate();
}  // namespace zorel::payroll
