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

// Of a payment i of the type v: whether the type is of form OPJ-8, taxed only above its
// non-taxable amount per person; the payment's part above that amount; the part taxed (for
// those types the part above, 0 at or below it; for the others the whole payment).
#define ZOREL_OPJ8_FL "COALESCE(v.Vifl_OPJ, 0) = 8"
#define ZOREL_IZNAD_GRANICE_FL "(i.Ifl_Iznos - COALESCE(v.Vifl_Granica, 0))"
#define ZOREL_OPOREZIVO_FL                                                          \
    "CASE WHEN NOT " ZOREL_OPJ8_FL " THEN i.Ifl_Iznos WHEN " ZOREL_IZNAD_GRANICE_FL \
    " > 0 THEN " ZOREL_IZNAD_GRANICE_FL " ELSE 0 END"

}  // namespace zorel::payroll
