/*
 * Forwards five import and export calls to functions installed from outside, held in one Usluge
 * shared by the whole process. Each call tests its function first, because invoking an empty
 * std::function throws.
 */
#include "purchasing/RazmenaUR.h"

namespace zorel::RazmenaUR {
namespace {
Usluge& u() {
    static Usluge s;
    return s;
}
}  // namespace

// Gives back the set it replaces, so a caller can restore it later.
Usluge postavi(Usluge s) { return std::exchange(u(), std::move(s)); }
const Usluge& usluge() { return u(); }

QString IzveziUlazniRacun(int zurId) {
    return u().izveziUlazniRacun ? u().izveziUlazniRacun(zurId) : QString();
}
int UveziUlazniRacun(const QString& fajl, int rbrLagera) {
    return u().uveziUlazniRacun ? u().uveziUlazniRacun(fajl, rbrLagera) : 0;
}
int UveziIzlazniRacun(const QString& fajl, int rbrLagera) {
    return u().uveziIzlazniRacun ? u().uveziIzlazniRacun(fajl, rbrLagera) : 0;
}
QString IzveziPovratnicuDobavljacu(int zupId) {
    return u().izveziPovratnicuDobavljacu ? u().izveziPovratnicuDobavljacu(zupId) : QString();
}
int UveziPovratnicuDobavljacu(const QString& fajl) {
    return u().uveziPovratnicuDobavljacu ? u().uveziPovratnicuDobavljacu(fajl) : 0;
}

}  // namespace zorel::RazmenaUR
