#include "retail/Registracija.h"

namespace zorel::retail {

void registrujMeni();

void Registruj() { registrujMeni(); }

}  // namespace zorel::retail
