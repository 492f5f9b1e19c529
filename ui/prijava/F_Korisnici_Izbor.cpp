#include "ui/prijava/F_Korisnici_Izbor.h"

#include "core/modStandardneFunkcije.h"
#include "core/prijava/clsKorisnik_BUS.h"

namespace zorel {

F_Korisnici_Izbor::F_Korisnici_Izbor(QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_Korisnici_Izbor"),
                  .naslov = QStringLiteral(" Izbor korisnika"),
                  .kolone = {{QStringLiteral("Kor_Korisnicko_Ime"), QStringLiteral("Naziv"), 3900}},
                  .poljePretrage = QStringLiteral("Kor_Korisnicko_Ime"),
                  .velicina = {300, 320}},
                 parent) {
    Ucitaj();
}

RecordSet F_Korisnici_Izbor::Lista() {
    clsKorisnik_BUS korisnik;
    korisnik.IzborKorisnika();
    return korisnik.rsLista;
}

void F_Korisnici_Izbor::Uzmi(RecordSet& red) {
    Kor_Id = red.value(QStringLiteral("Kor_Id")).toInt();
    Kor_Korisnicko_Ime =
        modStandardneFunkcije::DajTekstPolja(red.value(QStringLiteral("Kor_Korisnicko_Ime")));
    blnImaLozinku =
        modStandardneFunkcije::DajLogickoPolja(red.value(QStringLiteral("Kor_Ima_Lozinku")));
}

void F_Korisnici_Izbor::Ponisti() {
    Kor_Id = 0;
    Kor_Korisnicko_Ime.clear();
    blnImaLozinku = false;
}

}  // namespace zorel
