#pragma once

namespace zorel::payroll {
void Registruj();
void registrujProcedureRata();
// The salaries and their value rows: procedures and declaration.
void registrujPlate();
// The group loans and a salary's loan instalments: procedures, register, choosers, dialog.
void registrujGrupneKredite();
}  // namespace zorel::payroll
