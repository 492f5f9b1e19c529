#include "assets/Registracija.h"

#include "assets/obracun/Obracun.h"
#include "assets/os/OS.h"
#include "assets/sifarnici/Sifarnici.h"

namespace zorel::assets {

void registrujMeni();
void registrujStanjeOS();

void Registruj() {
    registrujSifarnike();
    registrujOS();
    registrujStanjeOS();
    registrujObracune();
    registrujMeni();
}

}  // namespace zorel::assets
