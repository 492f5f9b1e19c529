// The procedures of the partner pick lists (s_PL_Izbor*, s_PLFL_Izbor*, s_PL_Najveci_ID).
#include "core/KatalogProcedura.h"

namespace zorel::masterdata::partneri {

void registrujProcedureIzbora() {}

}  // namespace zorel::masterdata::partneri
