/*
 * Keeps the goods receipt and the calculation number source that other folders install, one of
 * each, in function-local statics that are built on first use, so installing does not depend on
 * the order of static initialisation.
 */
#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"

namespace zorel {

namespace PrijemnicaIzPrenosnice {
namespace {
Prijemnica& postavljena() {
    static Prijemnica p;
    return p;
}
}  // namespace

// The previous value is handed back so that a caller can restore it later.
Prijemnica postavi(Prijemnica p) { return std::exchange(postavljena(), std::move(p)); }
const Prijemnica& prijemnica() { return postavljena(); }

}  // namespace PrijemnicaIzPrenosnice

namespace BrojKalkulacije {
namespace {
Sledeci& postavljeni() {
    static Sledeci f;
    return f;
}
}  // namespace

Sledeci postavi(Sledeci f) { return std::exchange(postavljeni(), std::move(f)); }
bool postavljen() { return bool(postavljeni()); }
int sledeci(int zlgId, int godina) { return postavljeni() ? postavljeni()(zlgId, godina) : 0; }

}  // namespace BrojKalkulacije

}  // namespace zorel
