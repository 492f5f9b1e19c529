#include "assets/Registracija.h"

namespace zorel::assets {

void registrujMeni();

void Registruj() { registrujMeni(); }

}  // namespace zorel::assets
