// The procedures of the computers table (s_Racunari_*).
#include "core/KatalogProcedura.h"

namespace zorel::core::racunari {

void registrujProcedure() {}

}  // namespace zorel::core::racunari
