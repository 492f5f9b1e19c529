/*
 * Holds one program-wide set of callbacks, through which the scheme copy reaches the cash-desk
 * lookup.
 */
#include "ledger/sheme/UslugeSheme.h"

namespace zorel::UslugeSheme {
namespace {
Usluge& usluge() {
    static Usluge u;
    return u;
}
}  // namespace

void postavi(const Usluge& u) {
    // An empty function is ignored and never replaces an installed one.
    if (u.nadjiVrstuBlagajne) usluge().nadjiVrstuBlagajne = u.nadjiVrstuBlagajne;
}

void ponisti() { usluge() = {}; }

int NadjiVrstuBlagajne(const QString& naziv, const QString& oznaka) {
    return usluge().nadjiVrstuBlagajne ? usluge().nadjiVrstuBlagajne(naziv, oznaka) : 0;
}

}  // namespace zorel::UslugeSheme
