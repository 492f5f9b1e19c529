#include "production/Registracija.h"

namespace zorel::production {

void registrujMeni();

namespace nalozi {
void Registruj();
}
namespace sastavnice {
void registrujProcedure();
void registrujForme();
}  // namespace sastavnice
namespace sifarnici {
void Registruj();
}

void Registruj() {
    registrujMeni();
    nalozi::Registruj();
    sastavnice::registrujProcedure();
    sastavnice::registrujForme();
    sifarnici::Registruj();
}

}  // namespace zorel::production
