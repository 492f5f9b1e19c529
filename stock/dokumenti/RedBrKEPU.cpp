/*
 * Holds one replaceable function for the next ordinal; without it sledeciRedBrKEPU gives 0, so
 * imaSledeciRedBrKEPU tells a missing function from one that answered 0.
 */
#include "stock/dokumenti/RedBrKEPU.h"

namespace zorel::dokumenti {
namespace {
SledeciRedBrKEPU& kukaRedBrKEPU() {
    static SledeciRedBrKEPU f;
    return f;
}
}  // namespace

SledeciRedBrKEPU registrujSledeciRedBrKEPU(SledeciRedBrKEPU f) {
    return std::exchange(kukaRedBrKEPU(), std::move(f));
}

int sledeciRedBrKEPU(int zlgId, const QDate& datum) {
    return kukaRedBrKEPU() ? kukaRedBrKEPU()(zlgId, datum) : 0;
}

bool imaSledeciRedBrKEPU() { return bool(kukaRedBrKEPU()); }

}  // namespace zorel::dokumenti
