#include "ui/firme/F_Komitenti_Izbor.h"

#include "core/firme/UslugeFirme.h"
#include "core/modStandardneFunkcije.h"

#include <QPushButton>

namespace zorel {

F_Komitenti_Izbor::F_Komitenti_Izbor(QWidget* parent)
    : IzborOkvir(
          {.ime = QStringLiteral("F_Komitenti_Izbor"),
           .naslov = QStringLiteral(" Izbor komitenta"),
           .kolone = {{QStringLiteral("KOM_NAZIV"), QStringLiteral("Naziv komitenta"), 5700}},
           .poljePretrage = QStringLiteral("Kom_NAZIV"),
           .sort = QStringLiteral("Kom_Naziv")},
          parent) {
    connect(dodajDugme("Command1", QStringLiteral("Unos novog komitenta")), &QPushButton::clicked,
            this, [this] {
                UslugeFirme::PrikaziKomitenta(2, 0);
                Osvezi();
            });
    Ucitaj();
}

RecordSet F_Komitenti_Izbor::Lista() {
    komitent_.Izbor();
    return komitent_.rsLista;
}

void F_Komitenti_Izbor::Uzmi(RecordSet& red) {
    Kom_Id = red.value(QStringLiteral("Kom_Id")).toInt();
    Kom_NAZIV = modStandardneFunkcije::DajTekstPolja(red.value(QStringLiteral("Kom_NAZIV")));
}

void F_Komitenti_Izbor::Ponisti() {
    blnIzbor = false;
    Kom_Id = 0;
    Kom_NAZIV.clear();
}

}  // namespace zorel
