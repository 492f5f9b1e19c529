#include "ui/klase/F_Klase_Izbor.h"

#include "ui/klase/clsKlase.h"

namespace zorel {

F_Klase_Izbor::F_Klase_Izbor(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_Klase_Izbor"),
                  .naslov = QStringLiteral(" Izbor klase"),
                  .kolone = {{QStringLiteral("Kls_NAZIV"), QStringLiteral("Naziv klase"), 5400}},
                  .poljePretrage = QStringLiteral("Kls_NAZIV"),
                  .velicina = {420, 420}},
                 parent) {}

RecordSet F_Klase_Izbor::Lista() {
    clsKlase klase;
    klase.Izlistaj();
    return klase.rsLista;
}

void F_Klase_Izbor::Uzmi(RecordSet& red) {
    Kls_Id = red.value(QStringLiteral("Kls_Id")).toInt();
    Kls_NAZIV = red.value(QStringLiteral("Kls_NAZIV")).toString();
}

void F_Klase_Izbor::Ponisti() {
    Kls_Id = 0;
    Kls_NAZIV.clear();
}

}  // namespace zorel
