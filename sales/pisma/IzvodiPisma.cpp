/*
 * Keeps one supplier function for the whole process; postaviIzvode swaps it and returns the
 * previous one, so a caller can restore it.
 */
#include "sales/pisma/IzvodiPisma.h"

namespace zorel::sales::pisma {
namespace {

Izvodi& izvodiPisma() {
    static Izvodi f;
    return f;
}

}  // namespace

Izvodi postaviIzvode(Izvodi f) { return std::exchange(izvodiPisma(), std::move(f)); }

RecordSet IzvodiPisma(int pisId) { return izvodiPisma() ? izvodiPisma()(pisId) : RecordSet(); }

}  // namespace zorel::sales::pisma
