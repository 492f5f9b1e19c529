/*
 * A function-local static holds the installed writer, so it exists whenever start-up code first
 * installs one, and each export call reads the current one.
 */
#include "sales/register/IzvozUAccess.h"

#include "core/modMetod.h"

namespace zorel::IzvozUAccess {
namespace {
IzlazniRacun& pisac() {
    static IzlazniRacun f;
    return f;
}
}  // namespace

void postaviIzlazniRacun(IzlazniRacun f) { pisac() = std::move(f); }
bool imaIzlazniRacun() { return bool(pisac()); }

QString IzveziIzlazniRacun(int lngZirId) {
    if (!pisac()) {
        modMetod::MeniNijeDefinisan();
        return QString();
    }
    return pisac()(lngZirId);
}

}  // namespace zorel::IzvozUAccess
