#include "core/prijava/Registracija.h"

namespace zorel::core::prijava {

void Registruj() {}

}  // namespace zorel::core::prijava
