#include "assets/Registracija.h"

#include "assets/os/OS.h"
#include "assets/sifarnici/Sifarnici.h"

namespace zorel::assets {

void registrujMeni();

void Registruj() {
    registrujSifarnike();
    registrujOS();
    registrujMeni();
}

}  // namespace zorel::assets
