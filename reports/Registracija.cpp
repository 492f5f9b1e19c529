#include "reports/Registracija.h"

namespace zorel::reports {

void registrujMeni();

void Registruj() { registrujMeni(); }

}  // namespace zorel::reports
