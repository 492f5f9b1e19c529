// Retail invoices: the tables, the procedures, and what other folders reach of them.
#pragma once

namespace zorel::retail::racuni {

void registrujProcedure();
void registrujProcedurePrometa();
void registrujIzbore();
// The trade book's sources of the retail invoices.
void registrujIzvoreTK();
void Registruj();

}  // namespace zorel::retail::racuni
