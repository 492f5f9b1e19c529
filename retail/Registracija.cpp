#include "retail/Registracija.h"

#include "retail/racuni/Racuni.h"

namespace zorel::retail {

void registrujMeni();

void Registruj() {
    registrujMeni();
    racuni::Registruj();
}

}  // namespace zorel::retail
