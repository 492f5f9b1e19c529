// The registrations of the group loans and of a run's loan instalments.
#pragma once

namespace zorel::payroll {
void registrujProcedureGrupnihKredita();
void registrujProcedureRataKredita();
}  // namespace zorel::payroll
