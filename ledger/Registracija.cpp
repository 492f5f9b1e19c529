#include "ledger/Registracija.h"

namespace zorel::ledger {

void registrujMeni();

void Registruj() { registrujMeni(); }

}  // namespace zorel::ledger
