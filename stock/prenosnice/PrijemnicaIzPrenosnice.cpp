#include "stock/prenosnice/PrijemnicaIzPrenosnice.h"

namespace zorel {

namespace PrijemnicaIzPrenosnice {
namespace {
Prijemnica& postavljena() {
    static Prijemnica p;
    return p;
}
}  // namespace

void postavi(Prijemnica p) { postavljena() = std::move(p); }
const Prijemnica& prijemnica() { return postavljena(); }

}  // namespace PrijemnicaIzPrenosnice

namespace BrojKalkulacije {
namespace {
Sledeci& postavljeni() {
    static Sledeci f;
    return f;
}
}  // namespace

void postavi(Sledeci f) { postavljeni() = std::move(f); }
bool postavljen() { return bool(postavljeni()); }
int sledeci(int zlgId, int godina) { return postavljeni() ? postavljeni()(zlgId, godina) : 0; }

}  // namespace BrojKalkulacije

}  // namespace zorel
