#include "masterdata/partneri/F_PL_Tipovi_Izbor.h"

#include "core/modStandardneFunkcije.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

namespace zorel {

F_PL_Tipovi_Izbor::F_PL_Tipovi_Izbor(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_PL_Tipovi_Izbor"),
                  .naslov = QStringLiteral("  Izbor tipa pravnog lica"),
                  .kolone = {{QStringLiteral("Tpl_NAZIV"), QStringLiteral("Naziv"), 3900},
                             {QStringLiteral("Tpl_Oznaka"), QStringLiteral("Oznaka"), 1500}},
                  .poljePretrage = QStringLiteral("Tpl_NAZIV")},
                 parent) {}

RecordSet F_PL_Tipovi_Izbor::Lista() {
    clsPravnaLica_BUS pl;
    pl.IzlistajTipove();
    return pl.rsTipovi;
}

void F_PL_Tipovi_Izbor::Uzmi(RecordSet& red) {
    using modStandardneFunkcije::DajTekstPolja;
    Tpl_Id = red.value(QStringLiteral("Tpl_Id")).toInt();
    Tpl_NAZIV = DajTekstPolja(red.value(QStringLiteral("Tpl_NAZIV")));
    Tpl_Oznaka = DajTekstPolja(red.value(QStringLiteral("Tpl_Oznaka")));
}

void F_PL_Tipovi_Izbor::Ponisti() {
    Tpl_Id = 0;
    Tpl_NAZIV.clear();
    Tpl_Oznaka.clear();
}

}  // namespace zorel
