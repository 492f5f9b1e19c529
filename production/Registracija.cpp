#include "production/Registracija.h"

namespace zorel::production {

void registrujMeni();

namespace nalozi {
void Registruj();
}

void Registruj() {
    registrujMeni();
    nalozi::Registruj();
}

}  // namespace zorel::production
