#include "production/Registracija.h"

namespace zorel::production {

void registrujMeni();

namespace nalozi {
void Registruj();
}
namespace sastavnice {
void registrujProcedure();
void registrujForme();
void registrujZaTrebovanja();
}  // namespace sastavnice
namespace sifarnici {
void Registruj();
}

void Registruj() {
    registrujMeni();
    nalozi::Registruj();
    sastavnice::registrujProcedure();
    sastavnice::registrujForme();
    sastavnice::registrujZaTrebovanja();
    sifarnici::Registruj();
}

}  // namespace zorel::production
