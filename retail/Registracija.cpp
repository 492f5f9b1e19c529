/*
 * Runs the registrations of the retail folder one after another, the menu first.
 */
#include "retail/Registracija.h"

#include "retail/kepu/clsKEPO.h"
#include "retail/pazari/Pazari.h"
#include "retail/racuni/Racuni.h"
#include "retail/stampa/Registracija.h"

namespace zorel::retail {

void registrujMeni();
namespace kasa {
// This is retail::kasa, a different namespace from zorel::kasa, which holds the till's classes and
// waiting functions.
void Registruj();
}
namespace registar {
void Registruj();
}
namespace knjiga {
void Registruj();
}
namespace promet {
void Registruj();
}

void Registruj() {
    registrujMeni();
    racuni::Registruj();
    kasa::Registruj();
    Pazari::Registruj();
    kepu::Registruj();
    stampa::RegistrujIzglede();
    registar::Registruj();
    knjiga::Registruj();
    promet::Registruj();
}

}  // namespace zorel::retail
