#include "finance/Registracija.h"

namespace zorel::finance {

void registrujMeni();

void Registruj() { registrujMeni(); }

}  // namespace zorel::finance
