/*
 * Lets the user pick an account row and returns it together with data of its owner. The
 * constructor stores the caller's inputs and the hooks read them later: Pripremi for the title and
 * the buttons, Preset for the lasting condition, the row source for the choice between banks and
 * other partners. Uzmi fills rez from the picked row, Ponisti resets it, and Izaberi hands back a
 * copy after the modal call.
 */
#include "masterdata/partneri/F_PL_Izbor_TR.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

#include <QPushButton>
#include <utility>

namespace zorel {

using modStandardneFunkcije::DajTekstPolja;

namespace {

IzborOkvir::Opis opisTR() {
    using N = IzborOkvir::Nacin;
    std::vector<IzborOkvir::Pretraga> pretrage;
    // Each pair ties a box to the one column it searches and filters; the four boxes differ in
    // nothing else.
    for (const auto& [ime, polje] : {std::pair{"txtSifra", "Pl_Sifra"},
                                     {"txtStaraSifra", "Pl_Stara_Sifra"},
                                     {"txtNaziv", "Pl_NAZIV"},
                                     {"txtTR", "Tr_Broj"}})
        pretrage.push_back(
            {ime, QLatin1String(polje), false, 0, 1, N::Filter, QLatin1String(polje), true});
    IzborOkvir::Opis o = OpisIzboraPartnera(
        QStringLiteral("F_PL_Izbor_TR"),
        {{QStringLiteral("Pl_Sifra"), QStringLiteral("[ifra"), 900},
         {QStringLiteral("Pl_Stara_Sifra"), QStringLiteral("Pomo}na {ifra"), 1200},
         {QStringLiteral("PL_NAZIV"), QStringLiteral("Naziv "), 3200},
         {QStringLiteral("Mes_Naziv"), QStringLiteral("Mesto"), 1600},
         {QStringLiteral("Tr_Broj"), QStringLiteral("Teku}i ra~un"), 2000},
         {QStringLiteral("PL_PIB"), QStringLiteral("PIB"), 1400}},
        std::move(pretrage));
    // The returned pointer aims into the object behind deljeni(). A local business object here
    // would leave the frame with a dangling pointer.
    o.deljena = [](IzborOkvir& f, bool izBaze) -> RecordSet* {
        clsPravnaLica_BUS& pl = clsPravnaLica_BUS::deljeni();
        // The cast holds because opisTR is used by the constructor of F_PL_Izbor_TR alone. The
        // flag is read on each call, so a later change of blnBanka counts from the next load.
        if (static_cast<F_PL_Izbor_TR&>(f).ulaz.blnBanka) {
            pl.IzborBanakaSaTR(izBaze);
            return &pl.rsIzborBanakaSaTR;
        }
        pl.IzborSaTR(izBaze);
        return &pl.rsIzborSaTR;
    };
    return o;
}

}  // namespace

// The base is constructed before ulaz has its value, so settings that depend on the inputs wait
// for Pripremi.
F_PL_Izbor_TR::F_PL_Izbor_TR(const Ulaz& u, QWidget* parent)
    : IzborOkvir(opisTR(), parent), ulaz(u) {}

F_PL_Izbor_TR::Rezultat F_PL_Izbor_TR::Izaberi(const Ulaz& ulaz) {
    F_PL_Izbor_TR f(ulaz);
    Modalno::PrikaziModalno(&f);
    return f.rez;
}

void F_PL_Izbor_TR::Pripremi() {
    if (!ulaz.naslov.isEmpty()) setWindowTitle(ulaz.naslov);
    dugme(QStringLiteral("cmdDodaj"))->setVisible(ulaz.dodaj);
    dugme(QStringLiteral("cmdIzmeni"))->setVisible(ulaz.izmeni);
}

// One payee's accounts, and the caller's condition; both together.
QString F_PL_Izbor_TR::Preset() const {
    QString f;
    if (ulaz.Pl_Id_Za_Virmane > 0)
        f = QStringLiteral("Pl_Id = ") + QString::number(ulaz.Pl_Id_Za_Virmane);
    const QString dodatni = ulaz.strFilter.trimmed();
    // With partner 7 and the text "A = 1 Or B = 2" the result is "Pl_Id = 7 And (A = 1 Or B = 2)".
    // Without the brackets the Or would let in rows of other partners.
    if (!dodatni.isEmpty())
        f = f.isEmpty() ? dodatni : f + QStringLiteral(" And (") + dodatni + QLatin1Char(')');
    return f;
}

void F_PL_Izbor_TR::Uzmi(RecordSet& red) {
    Ponisti();
    rez.Pl_Id = red.value(QStringLiteral("Pl_Id")).toInt();
    rez.Tr_Id = int(modStandardneFunkcije::DajBrojPolja(PoljeIzbora(red, "Tr_Id")));
    rez.Tr_Broj = DajTekstPolja(PoljeIzbora(red, "Tr_Broj"));
    clsPravnaLica_BUS pl;
    // The account row gives just the two keys and the account number; the remaining fields come
    // from the partner's own record, read by Pl_Id.
    pl.Vidi(rez.Pl_Id);
    const RecordSet& r = pl.rsJedno;
    rez.Pl_Sifra = DajTekstPolja(PoljeIzbora(r, "Pl_Sifra"));
    rez.Pl_Naziv = DajTekstPolja(PoljeIzbora(r, "Pl_Naziv"));
    rez.Pl_Jana = DajTekstPolja(PoljeIzbora(r, "Pl_Jana_Sifra"));
    rez.Pl_Bar_Kod = DajTekstPolja(PoljeIzbora(r, "Pl_Poc_Bar_Kod"));
    rez.MES_NAZIV = DajTekstPolja(PoljeIzbora(r, "MES_NAZIV"));
    rez.blnPDV = modStandardneFunkcije::DajLogickoPolja(PoljeIzbora(r, "Pl_PDV"));
}

void F_PL_Izbor_TR::Ponisti() { rez = Rezultat(); }

}  // namespace zorel
