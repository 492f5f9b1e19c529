#include "masterdata/organizacija/F_Toj_Izbor.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"

namespace zorel {

F_Toj_Izbor::F_Toj_Izbor(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_Toj_Izbor"),
                  .naslov = QStringLiteral(" Izbor tipa organizacione jedinice"),
                  .kolone = {{QStringLiteral("Toj_NAZIV"),
                              QStringLiteral("Naziv tipa organizacione jedinice"), 5700}},
                  .poljePretrage = QStringLiteral("Toj_NAZIV")},
                 parent) {
    Ucitaj();
}

F_Toj_Izbor::Rezultat F_Toj_Izbor::Izaberi() {
    F_Toj_Izbor f;
    Modalno::PrikaziModalno(&f);
    return f.rez;
}

RecordSet F_Toj_Izbor::Lista() {
    oj_.IzlistajTOJ();
    return oj_.rsListaTOJ;
}

void F_Toj_Izbor::Uzmi(RecordSet& red) {
    rez.Toj_Id = int(modStandardneFunkcije::DajBrojPolja0(red.value(QStringLiteral("Toj_Id"))));
    rez.Toj_NAZIV = modStandardneFunkcije::DajTekstPolja(red.value(QStringLiteral("Toj_NAZIV")));
}

void F_Toj_Izbor::Ponisti() { rez = {}; }

}  // namespace zorel
