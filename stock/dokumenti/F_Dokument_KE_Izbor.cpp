#include "stock/dokumenti/F_Dokument_KE_Izbor.h"

#include "core/modStandardneFunkcije.h"

namespace zorel {

// The list needs the preset Dok_Id: it is read on the first show.
F_Dokument_KE_Izbor::F_Dokument_KE_Izbor(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_Dokument_KE_Izbor"),
                  .naslov = QStringLiteral("  Izbor knjiznih elemenata"),
                  .kolone = {{QStringLiteral("Ke_Opis"), QStringLiteral("Naziv"), 4800}},
                  .poljePretrage = QStringLiteral("Ke_Opis"),
                  .sort = QStringLiteral("Ke_Opis")},
                 parent) {}

RecordSet F_Dokument_KE_Izbor::Lista() {
    cls_.IzlistajKnjizneElemente(Dok_Id);
    return cls_.rsLista;
}

void F_Dokument_KE_Izbor::Uzmi(RecordSet& red) {
    using modStandardneFunkcije::DajTekstPolja;
    Ke_Id = red.value(QStringLiteral("Ke_Id")).toInt();
    Ke_Naziv = DajTekstPolja(red.value(QStringLiteral("Ke_Naziv")));
    Ke_Opis = DajTekstPolja(red.value(QStringLiteral("Ke_Opis")));
}

void F_Dokument_KE_Izbor::Ponisti() {
    Ke_Id = 0;
    Ke_Naziv.clear();
    Ke_Opis.clear();
}

}  // namespace zorel
