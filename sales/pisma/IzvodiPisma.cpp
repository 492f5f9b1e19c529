#include "sales/pisma/IzvodiPisma.h"

namespace zorel::sales::pisma {
namespace {

Izvodi& izvodiPisma() {
    static Izvodi f;
    return f;
}

}  // namespace

void postaviIzvode(Izvodi f) { izvodiPisma() = std::move(f); }

RecordSet IzvodiPisma(int pisId) { return izvodiPisma() ? izvodiPisma()(pisId) : RecordSet(); }

}  // namespace zorel::sales::pisma
