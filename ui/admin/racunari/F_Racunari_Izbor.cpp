#include "ui/admin/racunari/F_Racunari_Izbor.h"

#include "core/modStandardneFunkcije.h"
#include "core/racunari/clsRacunari.h"

namespace zorel {

using namespace modStandardneFunkcije;

F_Racunari_Izbor::F_Racunari_Izbor(QWidget* parent)
    : IzborOkvir(
          {.ime = QStringLiteral("F_Racunari_Izbor"),
           .naslov = QStringLiteral(" Racunari"),
           .kolone = {{QStringLiteral("Rac_NAZIV"), QStringLiteral("Naziv"), 2400},
                      {QStringLiteral("Pl_Naziv"), QStringLiteral("Pravno_Lice"), 2400},
                      {QStringLiteral("Pj_Naziv"), QStringLiteral("Poslovna jedinica"), 2400}},
           .poljePretrage = QStringLiteral("Rac_NAZIV"),
           .velicina = {520, 360}},
          parent) {}

RecordSet F_Racunari_Izbor::Lista() {
    clsRacunari racunari;
    racunari.Izlistaj();
    return racunari.rsLista;
}

void F_Racunari_Izbor::Uzmi(RecordSet& red) {
    Rac_Id = int(DajBrojPolja(red.value(QStringLiteral("Rac_Id"))));
    Rac_NAZIV = DajTekstPolja(red.value(QStringLiteral("Rac_NAZIV")));
    Rac_ConnectionString = DajTekstPolja(red.value(QStringLiteral("Rac_ConnectionString")));
    Pj_Id = int(DajBrojPolja(red.value(QStringLiteral("Pj_Id"))));
}

void F_Racunari_Izbor::Ponisti() {
    Rac_Id = 0;
    Rac_NAZIV.clear();
    Rac_ConnectionString.clear();
    Pj_Id = 0;
}

}  // namespace zorel
