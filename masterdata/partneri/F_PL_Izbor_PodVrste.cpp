#include "masterdata/partneri/F_PL_Izbor_PodVrste.h"

#include "core/modStandardneFunkcije.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

namespace zorel {

F_PL_Izbor_PodVrste::F_PL_Izbor_PodVrste(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_PL_Izbor_PodVrste"),
                  .naslov = QStringLiteral(" Izbor podvrste pravnog lica"),
                  .kolone = {{QStringLiteral("VPR_NAZIV"), QStringLiteral("Naziv "), 4500}},
                  .poljePretrage = QStringLiteral("VPr_NAZIV")},
                 parent) {}

RecordSet F_PL_Izbor_PodVrste::Lista() {
    clsPravnaLica_BUS pl;
    pl.IzlistajPodvrste(Vpl_Id);
    return pl.rsPodVrste;
}

void F_PL_Izbor_PodVrste::Uzmi(RecordSet& red) {
    Vpr_Id = red.value(QStringLiteral("Vpr_Id")).toInt();
    Vpr_NAZIV = modStandardneFunkcije::DajTekstPolja(red.value(QStringLiteral("Vpr_NAZIV")));
}

void F_PL_Izbor_PodVrste::Ponisti() {
    Vpr_Id = 0;
    Vpr_NAZIV.clear();
}

}  // namespace zorel
