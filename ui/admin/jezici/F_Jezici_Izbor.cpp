#include "ui/admin/jezici/F_Jezici_Izbor.h"

#include "core/jezici/clsJezici.h"
#include "core/modStandardneFunkcije.h"

namespace zorel {

F_Jezici_Izbor::F_Jezici_Izbor(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_Jezici_Izbor"),
                  .naslov = QStringLiteral("  Izbor jezika"),
                  .kolone = {{QStringLiteral("Jz_Naziv"), QStringLiteral("Naziv"), 3900}},
                  .poljePretrage = QStringLiteral("Jz_Naziv"),
                  .velicina = {300, 320}},
                 parent) {
    Ucitaj();
}

// In the order the procedure gives.
RecordSet F_Jezici_Izbor::Lista() {
    clsJezici jezici;
    jezici.Izlistaj();
    return jezici.rsLista;
}

void F_Jezici_Izbor::Uzmi(RecordSet& red) {
    using modStandardneFunkcije::DajTekstPolja;
    Jz_Id = int(modStandardneFunkcije::DajBrojPolja(red.value(QStringLiteral("Jz_Id"))));
    Jz_Naziv = DajTekstPolja(red.value(QStringLiteral("Jz_Naziv")));
    Jz_Oznaka = DajTekstPolja(red.value(QStringLiteral("Jz_Oznaka")));
}

void F_Jezici_Izbor::Ponisti() {
    Jz_Id = 0;
    Jz_Naziv.clear();
    Jz_Oznaka.clear();
}

}  // namespace zorel
