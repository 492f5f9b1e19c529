#include "production/Registracija.h"

namespace zorel::production {

void registrujMeni();

void Registruj() { registrujMeni(); }

}  // namespace zorel::production
