/*
 * Holds one set of functions for the whole process, which postavi swaps, handing back the previous
 * one.
 */
#include "sales/komision/PovratniceKomisiona.h"

namespace zorel::PovratniceKomisiona {
namespace {
Usluge& instalirane() {
    static Usluge u;
    return u;
}
}  // namespace

Usluge postavi(Usluge u) { return std::exchange(instalirane(), std::move(u)); }

const Usluge& usluge() { return instalirane(); }

}  // namespace zorel::PovratniceKomisiona
