#include "retail/racuni/RateRacuna.h"

#include <utility>

namespace zorel::RateRacuna {
namespace {

Usluge& usluge() {
    static Usluge u;
    return u;
}

}  // namespace

Usluge postavi(Usluge u) { return std::exchange(usluge(), std::move(u)); }

bool postoje() { return bool(usluge().izlistaj); }

RecordSet Izlistaj(int zimId) { return usluge().izlistaj ? usluge().izlistaj(zimId) : RecordSet(); }

// A retail invoice's instalment carries its amount in dinars only: no currency, no interest.
int Dodaj(int zimId, int redBr, const QDateTime& datum, double iznos) {
    return usluge().dodaj ? usluge().dodaj(zimId, redBr, datum, iznos, 0, 0, 0, QString()) : 0;
}

bool Izmeni(int rataId, int redBr, const QDateTime& datum, double iznos) {
    return usluge().izmeni && usluge().izmeni(rataId, redBr, datum, iznos, 0, 0, 0, QString());
}

bool Brisi(int rataId) { return usluge().brisi && usluge().brisi(rataId); }

}  // namespace zorel::RateRacuna
