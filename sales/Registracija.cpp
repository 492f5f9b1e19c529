#include "sales/Registracija.h"

namespace zorel::sales {

void registrujMeni();

namespace izlazne {
void Registruj();
}

void Registruj() {
    registrujMeni();
    izlazne::Registruj();
}

}  // namespace zorel::sales
