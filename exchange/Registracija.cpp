#include "exchange/Registracija.h"

#include "exchange/clsIzvoz.h"
#include "exchange/clsUvoz.h"
#include "purchasing/RazmenaUR.h"
#include "sales/register/IzvozUAccess.h"

namespace zorel::exchange {

void registrujMeni();

void Registruj() {
    registrujMeni();
    IzvozUAccess::postaviIzlazniRacun(
        [](int zirId) { return clsIzvoz().Access_IzveziIzlazniRacun(zirId); });
    RazmenaUR::postavi(
        {.izveziUlazniRacun = [](int zurId) { return clsIzvoz().Access_IzveziUlazniRacun(zurId); },
         .uveziUlazniRacun = [](const QString& fajl,
                                int rbr) { return clsUvoz().Access_UveziUlazniRacun(fajl, rbr); },
         .uveziIzlazniRacun =
             [](const QString& fajl, int rbr) {
                 return clsUvoz().Access_UveziIzlazniRacun(fajl, rbr);
             }});
}

}  // namespace zorel::exchange
