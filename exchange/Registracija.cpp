#include "exchange/Registracija.h"

namespace zorel::exchange {

void registrujMeni();

void Registruj() { registrujMeni(); }

}  // namespace zorel::exchange
