/*
 * Holds one replaceable set of payment callbacks and answers 0 for a sum whose callback is empty.
 */
#include "sales/izlazne/UslugeUplata.h"

namespace zorel::sales::izlazne::UslugeUplata {
namespace {
Usluge& usluge() {
    static Usluge u;
    return u;
}
}  // namespace

void postavi(const Usluge& u) { usluge() = u; }

// Both callbacks must be set; with one alone this is false, though its sum still answers.
bool postoje() { return usluge().nepovezanIznosKupca && usluge().povezanIznosPoRacunu; }

double NepovezanIznosKupca(int plId, int flId) {
    return usluge().nepovezanIznosKupca ? usluge().nepovezanIznosKupca(plId, flId) : 0;
}

double PovezanIznosPoRacunu(int zirId) {
    return usluge().povezanIznosPoRacunu ? usluge().povezanIznosPoRacunu(zirId) : 0;
}

}  // namespace zorel::sales::izlazne::UslugeUplata
