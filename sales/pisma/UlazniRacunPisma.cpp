/*
 * Keeps one reader of incoming invoices, shared by the whole program; swapping it returns the
 * previous one, so a caller can put it back.
 */
#include "sales/pisma/UlazniRacunPisma.h"

#include <utility>

namespace zorel::sales::pisma {
namespace {

CitanjeUlaznog& citanjeUlaznog() {
    static CitanjeUlaznog f;
    return f;
}

}  // namespace

CitanjeUlaznog postaviCitanjeUlaznog(CitanjeUlaznog f) {
    return std::exchange(citanjeUlaznog(), std::move(f));
}

UlazniRacunPisma ulazniRacunPisma(int zurId) {
    return citanjeUlaznog() ? citanjeUlaznog()(zurId) : UlazniRacunPisma();
}

std::vector<TrosakUlaznog> linijeUlaznog(const UlazniRacunPisma& r) {
    if (!r.troskovi.empty()) return r.troskovi;
    // The invoice itself names no goods type, so trId is 0.
    return {{.turId = r.turId, .trId = 0, .porId = r.porId}};
}

}  // namespace zorel::sales::pisma
