#include "exchange/Registracija.h"

#include "exchange/clsIzvoz.h"
#include "exchange/clsUvoz.h"
#include "purchasing/RazmenaUR.h"
#include "sales/prijemnice/KopijePrijemnice.h"
#include "sales/register/IzvozUAccess.h"
#include "stock/interne/F_Interna_Prijemnica_Lista.h"
#include "stock/interneotpremnice/F_Interna_Otpremnica_Lista.h"
#include "stock/prenosnice/F_Prenosnica_Lista.h"

namespace zorel::exchange {

void registrujMeni();

void Registruj() {
    registrujMeni();
    IzvozUAccess::postaviIzlazniRacun(
        [](int zirId) { return clsIzvoz().Access_IzveziIzlazniRacun(zirId); });
    F_Prenosnica_Lista::postaviIzvoz(
        {[](int id) { return clsIzvoz().Access_IzveziPrenosnicu(id); },
         [](int id) { return clsIzvoz().Access_IzveziPrenosnicuZaKnjizare(id); }});
    kopijePrijemnice::postaviRazmenu(
        [](int zupId) { return clsIzvoz().Access_IzveziPrijemnicu(zupId); },
        [](const QString& fajl, int rbr) { return clsUvoz().Access_UveziPrijemnicu(fajl, rbr); });
    RazmenaUR::postavi(
        {.izveziUlazniRacun = [](int zurId) { return clsIzvoz().Access_IzveziUlazniRacun(zurId); },
         .uveziUlazniRacun = [](const QString& fajl,
                                int rbr) { return clsUvoz().Access_UveziUlazniRacun(fajl, rbr); },
         .uveziIzlazniRacun = [](const QString& fajl,
                                 int rbr) { return clsUvoz().Access_UveziIzlazniRacun(fajl, rbr); },
         .izveziPovratnicuDobavljacu =
             [](int zupId) { return clsIzvoz().Access_IzveziPovratnicuDobavljacu(zupId); },
         .uveziPovratnicuDobavljacu =
             [](const QString& fajl) { return clsUvoz().Access_UveziPovratnicuDobavljacu(fajl); }});
    F_Interna_Prijemnica_Lista::postaviRazmenu(
        {.izvoz = [](int zipId) { return clsIzvoz().Access_IzveziInternuPrijemnicu(zipId); },
         .prenosnica = [](const QString& fajl) { return clsUvoz().Access_UveziPrenosnicu(fajl); },
         .prenosnicaZaKnjizaru =
             [](const QString& fajl) { return clsUvoz().Access_UveziPrenosnicu_Za_Knjizaru(fajl); },
         .otpremnica =
             [](const QString& fajl) { return clsUvoz().Access_UveziInternuOtpremnicu(fajl); },
         .prijemnica =
             [](const QString& fajl) { return clsUvoz().Access_UveziInternuPrijemnicu(fajl); }});
    F_Interna_Otpremnica_Lista::postaviIzvoz(
        [](int zioId) { return clsIzvoz().Access_IzveziInternuOtpremnicu(zioId); });
}

}  // namespace zorel::exchange
