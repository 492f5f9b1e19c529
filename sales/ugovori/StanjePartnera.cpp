/*
 * Keeps one replaceable source function for the whole process and passes balance requests to it,
 * answering nullopt while none is set.
 */
#include "sales/ugovori/StanjePartnera.h"

#include <utility>

namespace zorel::sales::ugovori::StanjePartnera {
namespace {
Izvor& izvor() {
    static Izvor i;
    return i;
}
}  // namespace

Izvor postavi(Izvor novi) { return std::exchange(izvor(), std::move(novi)); }

std::optional<Stanje> PostaviSvojstva(int lngPlId) {
    if (!izvor()) return std::nullopt;
    return izvor()(lngPlId);
}

}  // namespace zorel::sales::ugovori::StanjePartnera
