#include "masterdata/osobe/F_PLFL_Izbor_TR.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

namespace zorel {

using modStandardneFunkcije::DajTekstPolja;

F_PLFL_Izbor_TR::F_PLFL_Izbor_TR(const Ulaz& u, QWidget* parent)
    : PLFLIzborOkvir(QStringLiteral("F_PLFL_Izbor_TR"),
                     {{"Sifra", "[ifra", 900},
                      {"Stara_Sifra", "Stara {ifra", 1200},
                      {"NAZIV", "Naziv ", 3200},
                      {"Mes_Naziv", "Mesto", 1600},
                      {"Tr_Broj", "Teku}i ra~un", 2000},
                      {"Mat_Broj", "PIB/JMBG", 1500}},
                     {"Sifra", "Stara_Sifra", "Naziv", "Mes_Naziv", "Tr_Broj", "Mat_Broj"}, parent),
      ulaz(u) {}

F_PLFL_Izbor_TR::Rezultat F_PLFL_Izbor_TR::Izaberi(const Ulaz& ulaz) {
    F_PLFL_Izbor_TR f(ulaz);
    Modalno::PrikaziModalno(&f);
    return f.rez;
}

void F_PLFL_Izbor_TR::Pripremi() {
    if (!ulaz.naslov.isEmpty()) setWindowTitle(ulaz.naslov);
}

RecordSet& F_PLFL_Izbor_TR::Lista(bool izBaze) {
    clsPravnaLica_BUS& pl = clsPravnaLica_BUS::deljeni();
    pl.IzborPLFLSaTR(izBaze);
    return pl.rsIzborPLFLSaTR;
}

void F_PLFL_Izbor_TR::Uzmi(RecordSet& red) {
    Ponisti();
    rez.Pl_Id = int(modStandardneFunkcije::DajBrojPolja0(polje(red, "Pl_Id")));
    rez.Fl_Id = int(modStandardneFunkcije::DajBrojPolja0(polje(red, "Fl_Id")));
    rez.Sifra = DajTekstPolja(polje(red, "Sifra"));
    const QVariant naziv = polje(red, "Naziv");
    rez.Naziv = naziv.isNull() ? QString() : naziv.toString();
    rez.MES_NAZIV = DajTekstPolja(polje(red, "Mes_Naziv"));
    rez.Tr_Id = int(modStandardneFunkcije::DajBrojPolja0(polje(red, "Tr_Id")));
}

void F_PLFL_Izbor_TR::Ponisti() { rez = Rezultat(); }

}  // namespace zorel
