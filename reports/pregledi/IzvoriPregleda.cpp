/*
 * Holds two process-wide slots of callbacks and forwards each read to the registered one, or
 * returns a default-constructed RecordSet while there is none.
 */
#include "reports/pregledi/IzvoriPregleda.h"

#include <utility>

namespace zorel::pregledi {
namespace {

// Built at the first call, so a registration made from another file's static initialiser still
// finds it constructed.
IzvorZarade& zarada() {
    static IzvorZarade z;
    return z;
}
IzvorPartnera& partneri() {
    static IzvorPartnera p;
    return p;
}

}  // namespace

IzvorZarade registrujIzvorZarade(IzvorZarade izvor) {
    return std::exchange(zarada(), std::move(izvor));
}
IzvorPartnera registrujIzvorPartnera(IzvorPartnera izvor) {
    return std::exchange(partneri(), std::move(izvor));
}

RecordSet Zarada(const QDateTime& od, const QDateTime& do_) {
    // The two functions of the slot are tested separately, so a registration may fill one and
    // leave the other empty.
    return zarada().zarada ? zarada().zarada(od, do_) : RecordSet();
}

RecordSet AnalitikaZarade(const QDateTime& od, const QDateTime& do_, int zlgId, bool lager,
                          bool prodaja, int flIdProdavac, bool poKupcima, bool ino) {
    return zarada().analitika
               ? zarada().analitika(od, do_, zlgId, lager, prodaja, flIdProdavac, poKupcima, ino)
               : RecordSet();
}

RecordSet NajboljiPartneri(const QString& tip, const QDateTime& od, const QDateTime& do_) {
    return partneri() ? partneri()(tip, od, do_) : RecordSet();
}

}  // namespace zorel::pregledi
