#pragma once

namespace zorel::payroll {
void Registruj();
void registrujProcedureRata();
}  // namespace zorel::payroll
