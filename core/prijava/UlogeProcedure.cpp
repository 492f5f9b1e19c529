// The procedures of the roles table (s_Uloge_*).
#include "core/KatalogProcedura.h"

namespace zorel::core::prijava {

void registrujProcedureUloga() {}

}  // namespace zorel::core::prijava
