#include "ui/office/F_Tmpl_Izbor.h"

#include "core/modStandardneFunkcije.h"
#include "ui/office/clsTemplates.h"

namespace zorel {

F_Tmpl_Izbor::F_Tmpl_Izbor(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_Tmpl_Izbor"),
                  .naslov = QStringLiteral(" Izbor obrasca"),
                  .kolone = {{QStringLiteral("WT_NAZIV"), QStringLiteral("Naziv templejta"), 5400}},
                  .poljePretrage = QStringLiteral("WT_NAZIV")},
                 parent) {}

RecordSet F_Tmpl_Izbor::Lista() {
    clsTemplates tmpl;
    tmpl.NapuniListu();
    return tmpl.rsLista;
}

void F_Tmpl_Izbor::Uzmi(RecordSet& red) {
    WT_Id = int(modStandardneFunkcije::DajBrojPolja(red.value(QStringLiteral("WT_Id"))));
    WT_NAZIV = modStandardneFunkcije::DajTekstPolja(red.value(QStringLiteral("WT_NAZIV")));
}

void F_Tmpl_Izbor::Ponisti() {
    WT_Id = 0;
    WT_NAZIV.clear();
}

}  // namespace zorel
