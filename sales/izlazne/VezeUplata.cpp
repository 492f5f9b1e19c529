#include "sales/izlazne/VezeUplata.h"

#include "data/Tekst.h"

namespace zorel::sales::izlazne {
namespace {

UslugeVeza& uslugeVezaUplata() {
    static UslugeVeza u;
    return u;
}

}  // namespace

void postaviUslugeVeza(UslugeVeza u) { uslugeVezaUplata() = std::move(u); }

const UslugeVeza& uslugeVeza() { return uslugeVezaUplata(); }

RecordSet VezeDokumenta(const DokumentVeze& d) {
    return uslugeVezaUplata().veze ? uslugeVezaUplata().veze(d) : RecordSet();
}

}  // namespace zorel::sales::izlazne
