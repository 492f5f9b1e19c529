/*
 * Runs the registrations of the asset subfolders, code lists first and the menu last.
 */
#include "assets/Registracija.h"

#include "assets/aktivnosti/Aktivnosti.h"
#include "assets/obracun/Obracun.h"
#include "assets/os/OS.h"
#include "assets/popis/Popis.h"
#include "assets/promene/Promene.h"
#include "assets/sifarnici/Sifarnici.h"

namespace zorel::assets {

// Declared here by hand; the definition of registrujMeni is in assets/Meni.cpp.
void registrujMeni();
void registrujStanjeOS();

void Registruj() {
    registrujSifarnike();
    registrujOS();
    registrujStanjeOS();
    registrujObracune();
    registrujPromene();
    registrujAktivnosti();
    registrujPopis();
    registrujMeni();
}

}  // namespace zorel::assets
