#include "assets/Registracija.h"

#include "assets/sifarnici/Sifarnici.h"

namespace zorel::assets {

void registrujMeni();

void Registruj() {
    registrujSifarnike();
    registrujMeni();
}

}  // namespace zorel::assets
