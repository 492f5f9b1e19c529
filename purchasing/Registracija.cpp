#include "purchasing/Registracija.h"

namespace zorel::purchasing {

void Registruj() {}

}  // namespace zorel::purchasing
