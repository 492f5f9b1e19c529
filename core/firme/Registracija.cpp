#include "core/firme/Registracija.h"

namespace zorel::core::firme {

void Registruj() {}

}  // namespace zorel::core::firme
