#include "stock/trebovanja/SastavniceTrebovanja.h"

namespace zorel::SastavniceTrebovanja {
namespace {
Usluge& stanjeSastavnica() {
    static Usluge u;
    return u;
}
}  // namespace

void postavi(const Usluge& u) { stanjeSastavnica() = u; }
const Usluge& usluge() { return stanjeSastavnica(); }

}  // namespace zorel::SastavniceTrebovanja
