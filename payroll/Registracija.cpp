#include "payroll/Registracija.h"

namespace zorel::payroll {

void registrujMeni();

void Registruj() { registrujMeni(); }

}  // namespace zorel::payroll
