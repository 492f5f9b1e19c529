/*
 * Runs the combined partner chooser over a list with one row per bank account. It reuses
 * OpisIzboraPLFL() and adds the account number as a column and as a search field. There is a
 * single list, so the input carries no kind and the list function does not need the window. The
 * choice goes from the row into `rez` and is returned by value.
 */
#include "masterdata/osobe/F_PLFL_Izbor_TR.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

namespace zorel {

using modStandardneFunkcije::DajTekstPolja;

namespace {

IzborOkvir::Opis opisPLFLTR() {
    IzborOkvir::Opis o =
        OpisIzboraPLFL(QStringLiteral("F_PLFL_Izbor_TR"),
                       {{QStringLiteral("Sifra"), QStringLiteral("[ifra"), 900},
                        {QStringLiteral("Stara_Sifra"), QStringLiteral("Stara {ifra"), 1200},
                        {QStringLiteral("NAZIV"), QStringLiteral("Naziv "), 3200},
                        {QStringLiteral("Mes_Naziv"), QStringLiteral("Mesto"), 1600},
                        {QStringLiteral("Tr_Broj"), QStringLiteral("Teku}i ra~un"), 2000},
                        {QStringLiteral("Mat_Broj"), QStringLiteral("PIB/JMBG"), 1500}},
                       {"Sifra", "Stara_Sifra", "Naziv", "Mes_Naziv", "Tr_Broj", "Mat_Broj"});
    // The set is brought up to date before its address is returned; it stays the property of the
    // shared object.
    o.deljena = [](IzborOkvir&, bool izBaze) -> RecordSet* {
        clsPravnaLica_BUS& pl = clsPravnaLica_BUS::deljeni();
        pl.IzborPLFLSaTR(izBaze);
        return &pl.rsIzborPLFLSaTR;
    };
    return o;
}

}  // namespace

F_PLFL_Izbor_TR::F_PLFL_Izbor_TR(const Ulaz& u, QWidget* parent)
    : IzborOkvir(opisPLFLTR(), parent), ulaz(u) {}

F_PLFL_Izbor_TR::Rezultat F_PLFL_Izbor_TR::Izaberi(const Ulaz& ulaz) {
    // The window lives only for this call, and the result is copied out before it is destroyed.
    F_PLFL_Izbor_TR f(ulaz);
    Modalno::PrikaziModalno(&f);
    return f.rez;
}

void F_PLFL_Izbor_TR::Pripremi() {
    if (!ulaz.naslov.isEmpty()) setWindowTitle(ulaz.naslov);
}

void F_PLFL_Izbor_TR::Uzmi(RecordSet& red) {
    Ponisti();
    rez.Pl_Id = int(modStandardneFunkcije::DajBrojPolja0(PoljeIzbora(red, "Pl_Id")));
    rez.Fl_Id = int(modStandardneFunkcije::DajBrojPolja0(PoljeIzbora(red, "Fl_Id")));
    rez.Sifra = DajTekstPolja(PoljeIzbora(red, "Sifra"));
    // Null gives an empty name; any other value is taken as text directly, without
    // DajTekstPolja().
    const QVariant naziv = PoljeIzbora(red, "Naziv");
    rez.Naziv = naziv.isNull() ? QString() : naziv.toString();
    rez.MES_NAZIV = DajTekstPolja(PoljeIzbora(red, "Mes_Naziv"));
    // A partner with two accounts has two rows with the same Pl_Id or Fl_Id, and only Tr_Id tells
    // which was chosen. A Null account id becomes 0.
    rez.Tr_Id = int(modStandardneFunkcije::DajBrojPolja0(PoljeIzbora(red, "Tr_Id")));
}

void F_PLFL_Izbor_TR::Ponisti() { rez = Rezultat(); }

}  // namespace zorel
