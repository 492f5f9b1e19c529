#include "masterdata/kontakti/F_Telefoni_Izbor_Tipa.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"

namespace zorel {

F_Telefoni_Izbor_Tipa::F_Telefoni_Izbor_Tipa(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_Telefoni_Izbor_Tipa"),
                  .naslov = QStringLiteral(" Izbor tipa telefona"),
                  .kolone = {{QStringLiteral("TT_NAZIV"), QStringLiteral("Naziv "), 4500}},
                  .poljePretrage = QStringLiteral("Tt_NAZIV")},
                 parent) {
    Ucitaj();
}

F_Telefoni_Izbor_Tipa::Rezultat F_Telefoni_Izbor_Tipa::Izaberi() {
    F_Telefoni_Izbor_Tipa f;
    Modalno::PrikaziModalno(&f);
    return f.rez;
}

RecordSet F_Telefoni_Izbor_Tipa::Lista() {
    telefoni_.IzlistajTipove();
    RecordSet rs = telefoni_.rsTipovi;
    if (rs.IsOpen()) rs.setFilter(QStringLiteral("Tt_NAZIV > '\r'"));
    return rs;
}

void F_Telefoni_Izbor_Tipa::Uzmi(RecordSet& red) {
    rez.Tt_Id = int(modStandardneFunkcije::DajBrojPolja0(red.value(QStringLiteral("Tt_Id"))));
    rez.Tt_NAZIV = modStandardneFunkcije::DajTekstPolja(red.value(QStringLiteral("Tt_NAZIV")));
}

void F_Telefoni_Izbor_Tipa::Ponisti() { rez = {}; }

}  // namespace zorel
