#include "core/jezici/Registracija.h"

namespace zorel::core::jezici {

void Registruj() {}

}  // namespace zorel::core::jezici
