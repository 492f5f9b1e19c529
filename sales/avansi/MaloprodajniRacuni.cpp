/*
 * Keeps the installed retail functions in function-local statics, built on first use, and forwards
 * calls to them. Each setter returns the set it replaced, so a caller can put it back.
 */
#include "sales/avansi/MaloprodajniRacuni.h"

namespace zorel::MaloprodajniRacuni {
namespace {
Usluge& usluge() {
    static Usluge u;
    return u;
}
}  // namespace

Usluge postavi(Usluge u) { return std::exchange(usluge(), std::move(u)); }

// With either function empty, both Vrednost and GrupnoPoPorezima answer as if nothing were
// installed.
bool postoje() { return bool(usluge().vrednost) && bool(usluge().grupnoPoPorezima); }

std::optional<double> Vrednost(int zimId) {
    return postoje() ? usluge().vrednost(zimId) : std::nullopt;
}

RecordSet GrupnoPoPorezima(int zimId) {
    return postoje() ? usluge().grupnoPoPorezima(zimId) : RecordSet();
}

Predracuni& predracuniUsluge() {
    static Predracuni p;
    return p;
}

Predracuni postaviPredracune(Predracuni p) {
    return std::exchange(predracuniUsluge(), std::move(p));
}

const Predracuni& predracuni() { return predracuniUsluge(); }

}  // namespace zorel::MaloprodajniRacuni
