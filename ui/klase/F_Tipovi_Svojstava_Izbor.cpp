#include "ui/klase/F_Tipovi_Svojstava_Izbor.h"

#include "ui/klase/clsKlase.h"

#include <QLineEdit>

namespace zorel {

F_Tipovi_Svojstava_Izbor::F_Tipovi_Svojstava_Izbor(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_Tipovi_Svojstava_Izbor"),
                  .naslov = QStringLiteral("  Izbor tipova svojstava"),
                  .kolone = {{QStringLiteral("Ts_Opis"), QStringLiteral("Opis"), 4500}},
                  .poljePretrage = QStringLiteral("Ts_Opis"),
                  .velicina = {360, 360}},
                 parent) {
    if (auto* pretraga = findChild<QLineEdit*>(QStringLiteral("txtNaziv")))
        pretraga->setObjectName(QStringLiteral("txtOpis"));
}

RecordSet F_Tipovi_Svojstava_Izbor::Lista() {
    clsKlase klase;
    klase.IzlistajTipoveSvojstava();
    return klase.rsTipoviSvojstava;
}

void F_Tipovi_Svojstava_Izbor::Uzmi(RecordSet& red) {
    Ts_Id = red.value(QStringLiteral("Ts_Id")).toInt();
    Ts_Opis = red.value(QStringLiteral("Ts_Opis")).toString();
}

void F_Tipovi_Svojstava_Izbor::Ponisti() {
    Ts_Id = 0;
    Ts_Opis.clear();
}

}  // namespace zorel
