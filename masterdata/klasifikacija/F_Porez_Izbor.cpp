#include "masterdata/klasifikacija/F_Porez_Izbor.h"

#include "core/modStandardneFunkcije.h"
#include "masterdata/klasifikacija/F_Porez_Det.h"

#include <QPushButton>

namespace zorel {

F_Porez_Izbor::F_Porez_Izbor(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_Porez_Izbor"),
                  .naslov = QStringLiteral(" Izbor poreza"),
                  .kolone = {{QStringLiteral("Por_Opis"), QStringLiteral("Naziv poreza"), 3900},
                             {QStringLiteral("Por_Stopa"), QStringLiteral("Stopa"), 1200}},
                  .poljePretrage = QStringLiteral("Por_Opis")},
                 parent) {
    connect(dodajDugme("Command1", QStringLiteral("Unos novog poreza")), &QPushButton::clicked,
            this, &F_Porez_Izbor::Command1_Click);
}

RecordSet F_Porez_Izbor::Lista() {
    cls_.NapuniListu();
    return cls_.rsLista;
}

void F_Porez_Izbor::Uzmi(RecordSet& red) {
    Por_Id = red.value(QStringLiteral("Por_Id")).toInt();
    Por_Opis = modStandardneFunkcije::DajTekstPolja(red.value(QStringLiteral("Por_Opis")));
    Por_Stopa = modStandardneFunkcije::DajBrojPolja(red.value(QStringLiteral("Por_Stopa")));
}

void F_Porez_Izbor::Ponisti() {
    Por_Id = 0;
    Por_Opis.clear();
}

void F_Porez_Izbor::Command1_Click() {
    F_Porez_Det::Prikazi(2, 0, this);
    Osvezi();
}

}  // namespace zorel
