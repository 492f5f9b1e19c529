#include "exchange/Registracija.h"

#include "exchange/clsIzvoz.h"
#include "sales/register/IzvozUAccess.h"

namespace zorel::exchange {

void registrujMeni();

void Registruj() {
    registrujMeni();
    IzvozUAccess::postaviIzlazniRacun(
        [](int zirId) { return clsIzvoz().Access_IzveziIzlazniRacun(zirId); });
}

}  // namespace zorel::exchange
