#include "masterdata/partneri/F_PL_Izbor_Vrste.h"

#include "core/modStandardneFunkcije.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

namespace zorel {

F_PL_Izbor_Vrste::F_PL_Izbor_Vrste(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_PL_Izbor_Vrste"),
                  .naslov = QStringLiteral(" Izbor vrste pravnog lica"),
                  .kolone = {{QStringLiteral("VPL_NAZIV"), QStringLiteral("Naziv "), 4500}},
                  .poljePretrage = QStringLiteral("Vpl_NAZIV")},
                 parent) {}

RecordSet F_PL_Izbor_Vrste::Lista() {
    clsPravnaLica_BUS pl;
    pl.IzlistajVrste();
    return pl.rsVrste;
}

void F_PL_Izbor_Vrste::Uzmi(RecordSet& red) {
    Vpl_Id = red.value(QStringLiteral("Vpl_Id")).toInt();
    Vpl_NAZIV = modStandardneFunkcije::DajTekstPolja(red.value(QStringLiteral("Vpl_NAZIV")));
}

void F_PL_Izbor_Vrste::Ponisti() {
    Vpl_Id = 0;
    Vpl_NAZIV.clear();
}

}  // namespace zorel
