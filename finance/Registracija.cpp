#include "finance/Registracija.h"

namespace zorel::finance {

void registrujMeni();

namespace blagajna {
void Registruj();
}

void Registruj() {
    registrujMeni();
    blagajna::Registruj();
}

}  // namespace zorel::finance
