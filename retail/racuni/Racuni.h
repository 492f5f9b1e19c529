// Retail invoices: the tables, the procedures, and what other folders reach of them.
#pragma once

namespace zorel::retail::racuni {

void registrujProcedure();
void registrujProcedurePrometa();
void registrujIzbore();
void Registruj();

}  // namespace zorel::retail::racuni
