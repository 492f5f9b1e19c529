#include "sales/komision/PovratniceKomisiona.h"

namespace zorel::PovratniceKomisiona {
namespace {
Usluge& instalirane() {
    static Usluge u;
    return u;
}
}  // namespace

void postavi(Usluge u) { instalirane() = std::move(u); }

const Usluge& usluge() { return instalirane(); }

}  // namespace zorel::PovratniceKomisiona
