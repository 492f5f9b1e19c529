#include "core/parametri/Registracija.h"

namespace zorel::core::parametri {

void Registruj() {}

}  // namespace zorel::core::parametri
