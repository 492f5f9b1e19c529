/*
 * Keeps one program-wide set of bill-of-materials functions, empty until postavi puts a set in and
 * returns the previous one.
 */
#include "stock/trebovanja/SastavniceTrebovanja.h"

namespace zorel::SastavniceTrebovanja {
namespace {
Usluge& stanjeSastavnica() {
    static Usluge u;
    return u;
}
}  // namespace

Usluge postavi(const Usluge& u) { return std::exchange(stanjeSastavnica(), u); }
const Usluge& usluge() { return stanjeSastavnica(); }

}  // namespace zorel::SastavniceTrebovanja
