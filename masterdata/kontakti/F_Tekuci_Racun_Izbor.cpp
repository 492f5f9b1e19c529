#include "masterdata/kontakti/F_Tekuci_Racun_Izbor.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"

namespace zorel {

F_Tekuci_Racun_Izbor::F_Tekuci_Racun_Izbor(Ulaz u, QWidget* parent)
    : IzborOkvir({.ime = QStringLiteral("F_Tekuci_Racun_Izbor"),
                  .naslov = u.strNaslov,
                  .kolone = {{QStringLiteral("Banka"), QStringLiteral("Banka"), 3000},
                             {QStringLiteral("Tr_Broj"), QStringLiteral("Broj ra~una"), 2700}},
                  .poljePretrage = QStringLiteral("Tr_Broj")},
                 parent),
      ulaz(std::move(u)) {
    Ucitaj();
}

F_Tekuci_Racun_Izbor::Rezultat F_Tekuci_Racun_Izbor::Izaberi(const Ulaz& u) {
    F_Tekuci_Racun_Izbor f(u);
    Modalno::PrikaziModalno(&f);
    return f.rez;
}

RecordSet F_Tekuci_Racun_Izbor::Lista() {
    racuni_.Izlistaj(ulaz.Pl_Id, ulaz.Fl_Id);
    return racuni_.rsLista;
}

void F_Tekuci_Racun_Izbor::Uzmi(RecordSet& red) {
    rez.Tr_Id = int(modStandardneFunkcije::DajBrojPolja0(red.value(QStringLiteral("Tr_Id"))));
    rez.Banka = modStandardneFunkcije::DajTekstPolja(red.value(QStringLiteral("Banka")));
    rez.Tr_Broj = modStandardneFunkcije::DajTekstPolja(red.value(QStringLiteral("Tr_Broj")));
}

void F_Tekuci_Racun_Izbor::Ponisti() { rez = {}; }

}  // namespace zorel
