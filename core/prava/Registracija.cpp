#include "core/prava/Registracija.h"

namespace zorel::core::prava {

void Registruj() {}

}  // namespace zorel::core::prava
