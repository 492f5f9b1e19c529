#include "stock/dokumenti/F_Dokument_Izbor.h"

#include "core/modStandardneFunkcije.h"

namespace zorel {

F_Dokument_Izbor::F_Dokument_Izbor(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_Dokument_Izbor"),
                  .naslov = QStringLiteral("  Izbor dokumenata"),
                  .kolone = {{QStringLiteral("Dok_Sifra"), QStringLiteral("[ifra"), 900},
                             {QStringLiteral("Dok_Naziv"), QStringLiteral("Naziv"), 3600},
                             {QStringLiteral("Dok_Oznaka"), QStringLiteral("Oznaka"), 1200}},
                  .poljePretrage = QStringLiteral("Dok_Naziv")},
                 parent) {
    Ucitaj();
}

RecordSet F_Dokument_Izbor::Lista() {
    cls_.Izlistaj();
    return cls_.rsLista;
}

void F_Dokument_Izbor::Uzmi(RecordSet& red) {
    using modStandardneFunkcije::DajTekstPolja;
    Dok_Id = red.value(QStringLiteral("Dok_Id")).toInt();
    Dok_Oznaka = DajTekstPolja(red.value(QStringLiteral("Dok_Oznaka")));
    Dok_Naziv = DajTekstPolja(red.value(QStringLiteral("Dok_Naziv")));
}

void F_Dokument_Izbor::Ponisti() {
    Dok_Id = 0;
    Dok_Oznaka.clear();
    Dok_Naziv.clear();
}

}  // namespace zorel
