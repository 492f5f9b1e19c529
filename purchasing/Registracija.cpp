#include "purchasing/Registracija.h"

#include "core/firme/UslugeFirme.h"
#include "purchasing/kalkulacije/clsUlaznaKalkulacija.h"
#include "purchasing/kalkulacije/rptKalkulacije.h"

namespace zorel::purchasing {

void registrujMeni();
namespace ulazne {
void Registruj();
}

void Registruj() {
    registrujMeni();
    ulazne::Registruj();
    rptKalkulacije::registruj();
    UslugeFirme::Usluge u;
    u.napuniRbrAkoTreba = [] { clsUlaznaKalkulacija().NapuniRbrAkoTreba(); };
    UslugeFirme::postavi(u);
}

}  // namespace zorel::purchasing
