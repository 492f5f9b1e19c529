#include "sales/Registracija.h"

namespace zorel::sales {

void registrujMeni();

void Registruj() { registrujMeni(); }

}  // namespace zorel::sales
