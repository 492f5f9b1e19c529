/*
 * Keeps two sets of callbacks in function-local statics, built on first use so that registration
 * at start-up doesn't depend on static initialisation order, and forwards calls to them. Until
 * something is registered, a query yields a default RecordSet and a print request the "not
 * defined" notice.
 */
#include "sales/izlazne/VezeUplata.h"

#include "core/modMetod.h"
#include "data/Tekst.h"

namespace zorel::sales::izlazne {
namespace {

UslugeVeza& uslugeVezaUplata() {
    static UslugeVeza u;
    return u;
}

std::function<void(const NalogVirmana&)>& stampaVirmanaVeza() {
    static std::function<void(const NalogVirmana&)> f;
    return f;
}

}  // namespace

void postaviStampuVirmana(std::function<void(const NalogVirmana&)> f) {
    stampaVirmanaVeza() = std::move(f);
}

void StampajDvaVirmana(const NalogVirmana& n) {
    if (!stampaVirmanaVeza()) return modMetod::MeniNijeDefinisan();
    stampaVirmanaVeza()(n);
}

void postaviUslugeVeza(UslugeVeza u) { uslugeVezaUplata() = std::move(u); }

const UslugeVeza& uslugeVeza() { return uslugeVezaUplata(); }

RecordSet VezeDokumenta(const DokumentVeze& d) {
    return uslugeVezaUplata().veze ? uslugeVezaUplata().veze(d) : RecordSet();
}

}  // namespace zorel::sales::izlazne
