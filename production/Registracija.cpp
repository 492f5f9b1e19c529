#include "production/Registracija.h"

namespace zorel::production {

void registrujMeni();

namespace nalozi {
void Registruj();
}
namespace sastavnice {
void registrujProcedure();
}

void Registruj() {
    registrujMeni();
    nalozi::Registruj();
    sastavnice::registrujProcedure();
}

}  // namespace zorel::production
