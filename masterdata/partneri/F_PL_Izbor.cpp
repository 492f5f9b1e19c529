#include "masterdata/partneri/F_PL_Izbor.h"

#include "core/modStandardneFunkcije.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

namespace zorel {

using modStandardneFunkcije::DajTekstPolja;

F_PL_Izbor::F_PL_Izbor(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_PL_Izbor"),
                  .naslov = QStringLiteral(" Izbor pravnog lica"),
                  .poljePretrage = QStringLiteral("Pl_Naziv"),
                  .velicina = {520, 380}},
                 parent) {}

RecordSet F_PL_Izbor::Lista() {
    clsPravnaLica_BUS pl;
    pl.Izlistaj();
    return pl.rsLista;
}

void F_PL_Izbor::Uzmi(RecordSet& red) {
    Pl_Id = red.value(QStringLiteral("Pl_Id")).toInt();
    Pl_Naziv = DajTekstPolja(red.value(QStringLiteral("Pl_Naziv")));
}

void F_PL_Izbor::Ponisti() {
    Pl_Id = 0;
    Pl_Naziv.clear();
}

F_PL_Izbor_PJ::F_PL_Izbor_PJ(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_PL_Izbor_PJ"),
                  .naslov = QStringLiteral(" Izbor poslovne jedinice"),
                  .poljePretrage = QStringLiteral("Pj_Naziv"),
                  .velicina = {520, 380}},
                 parent) {}

RecordSet F_PL_Izbor_PJ::Lista() {
    clsPravnaLica_BUS pl;
    pl.IzlistajPoslovneJedinice(Pl_Id);
    return pl.rsPJLista;
}

void F_PL_Izbor_PJ::Uzmi(RecordSet& red) {
    Pj_Id = red.value(QStringLiteral("Pj_Id")).toInt();
    Pj_Naziv = DajTekstPolja(red.value(QStringLiteral("Pj_Naziv")));
}

void F_PL_Izbor_PJ::Ponisti() {
    Pj_Id = 0;
    Pj_Naziv.clear();
}

}  // namespace zorel
