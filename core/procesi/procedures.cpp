// The procedures of the processes and shortcuts: s_Procesi_*, s_Precice_*.
#include "core/KatalogProcedura.h"

namespace zorel::core::procesi {

void registrujProcedure() {}

}  // namespace zorel::core::procesi
