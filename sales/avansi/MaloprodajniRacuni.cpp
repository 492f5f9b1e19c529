#include "sales/avansi/MaloprodajniRacuni.h"

namespace zorel::MaloprodajniRacuni {
namespace {
Usluge& usluge() {
    static Usluge u;
    return u;
}
}  // namespace

void postavi(Usluge u) { usluge() = std::move(u); }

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

void postaviPredracune(Predracuni p) { predracuniUsluge() = std::move(p); }

const Predracuni& predracuni() { return predracuniUsluge(); }

}  // namespace zorel::MaloprodajniRacuni
