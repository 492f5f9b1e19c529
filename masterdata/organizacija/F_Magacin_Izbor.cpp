#include "masterdata/organizacija/F_Magacin_Izbor.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"

namespace zorel {

F_Magacin_Izbor::F_Magacin_Izbor(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_Magacin_Izbor"),
                  .naslov = QStringLiteral(" Izbor magacina"),
                  .kolone = {{QStringLiteral("Mag_NAZIV"), QStringLiteral("Naziv "), 4500}},
                  .poljePretrage = QStringLiteral("Mag_NAZIV")},
                 parent) {
    Ucitaj();
}

F_Magacin_Izbor::Rezultat F_Magacin_Izbor::Izaberi() {
    F_Magacin_Izbor f;
    Modalno::PrikaziModalno(&f);
    return f.rez;
}

RecordSet F_Magacin_Izbor::Lista() {
    magacin_.Izlistaj();
    RecordSet rs = magacin_.rsLista;
    if (rs.IsOpen()) rs.setFilter(QStringLiteral("Mag_NAZIV > '\r'"));
    return rs;
}

void F_Magacin_Izbor::Uzmi(RecordSet& red) {
    rez.Mag_Id = int(modStandardneFunkcije::DajBrojPolja0(red.value(QStringLiteral("Mag_Id"))));
    rez.Mag_NAZIV = modStandardneFunkcije::DajTekstPolja(red.value(QStringLiteral("Mag_NAZIV")));
}

void F_Magacin_Izbor::Ponisti() { rez = {}; }

}  // namespace zorel
