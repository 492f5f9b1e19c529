// The payments to natural persons at start-up: schema, procedures, the payment types' code list,
// the batch document ("IFL") and its screens.
#pragma once
#include "data/Sql.h"

namespace zorel {
class PozivProcedure;
}

namespace zorel::payroll {

void registrujIsplateFL();
void registrujProcedureIsplataFL();
// The MUN-K and OPJ lists, the recipients' municipalities and the printed orders' rows.
void registrujProcedureMUNK();
// The municipality breakdown of the OPJ forms.
void registrujProcedureOPJ();
// The bindings of a period @Od .. @Do (BezOd, Od, BezDo, Posle): an end not given is open, the
// last day whole.
Sql::Vezivanja razdobljeIsplataFL(const PozivProcedure& p);

}  // namespace zorel::payroll
