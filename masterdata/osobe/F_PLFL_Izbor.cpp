/*
 * Builds the description shared by the choosers that mix legal and natural persons, and the
 * chooser that works over one of three lists. OpisIzboraPLFL() extends the partner choosers'
 * description with the search fields and the person buttons; opisPLFL() adds the columns and the
 * source of the list. The lists belong to the shared clsPravnaLica_BUS object, and the chooser
 * only receives a pointer to one of them. A chosen row is copied into `rez` by Uzmi(), and
 * Izaberi() returns that copy after the modal call.
 */
#include "masterdata/osobe/F_PLFL_Izbor.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

namespace zorel {

using modStandardneFunkcije::DajTekstPolja;

namespace {

// The person's card; the pick list knows only of new legal persons, so afterwards it is read
// from the database, or the person would not show.
void karticaPLFLIzbor(IzborOkvir& f, int editMod, int flId) {
    const int sacuvan =
        IzborOkvir::prikaziKarticu(QStringLiteral("F_FL_Det"), "Fl_Id", editMod, flId);
    if (sacuvan < 0) return;
    // The first argument asks for a read from the database. The list then stands on the saved
    // person, or on the one passed in when the card returned 0.
    f.ProcitajNa(true, QStringLiteral("Fl_Id"), sacuvan > 0 ? sacuvan : flId);
}

}  // namespace

IzborOkvir::Opis OpisIzboraPLFL(const QString& ime, std::vector<IzborOkvir::Kolona> kolone,
                                const std::vector<const char*>& polja) {
    std::vector<IzborOkvir::Pretraga> pretrage;
    // Every field gets a search entry under the same control name, txtFilter, so the order of
    // `polja` is all that tells the boxes apart.
    for (const char* polje : polja) pretrage.push_back({"txtFilter", QLatin1String(polje)});
    IzborOkvir::Opis o = OpisIzboraPartnera(
        ime, std::move(kolone), std::move(pretrage),
        {{"Command4", QStringLiteral("Unos novog fizi~kog lica"),
          [](IzborOkvir& f) { karticaPLFLIzbor(f, 2, 0); }},
         {"Command3", QStringLiteral("Izmena fizi~kog lica"),
          [](IzborOkvir& f) {
              // A Null id, as for a row without a natural person, becomes 0 and the button does
              // nothing.
              const int flId =
                  int(modStandardneFunkcije::DajBrojPolja0(PoljeIzbora(f.tekuci(), "Fl_Id")));
              if (flId > 0) karticaPLFLIzbor(f, 1, flId);
          }}},
        QStringLiteral("Izmena pravnog lica"), QStringLiteral("Unos novog pravnog lica"));
    o.naslov = QStringLiteral(" Izbor pravnog/fizickog lica");
    o.sveZajedno = true;
    return o;
}

// ---- F_PLFL_Izbor

namespace {

IzborOkvir::Opis opisPLFL() {
    IzborOkvir::Opis o =
        OpisIzboraPLFL(QStringLiteral("F_PLFL_Izbor"),
                       {{QStringLiteral("Sifra"), QStringLiteral("[ifra"), 900},
                        {QStringLiteral("Stara_Sifra"), QStringLiteral("Stara {ifra"), 1200},
                        {QStringLiteral("NAZIV"), QStringLiteral("Naziv "), 3600},
                        {QStringLiteral("Mes_Naziv"), QStringLiteral("Mesto"), 1800},
                        {QStringLiteral("Mat_Broj"), QStringLiteral("PIB/JMBG"), 1500}},
                       {"Sifra", "Stara_Sifra", "Naziv", "Mes_Naziv", "Mat_Broj"});
    // The set is refreshed first and its address returned after. The pointer leads into the shared
    // object, so the caller must not delete it.
    o.deljena = [](IzborOkvir& f, bool izBaze) -> RecordSet* {
        clsPravnaLica_BUS& pl = clsPravnaLica_BUS::deljeni();
        // The cast is valid only because this description is used by F_PLFL_Izbor alone; another
        // window using it would make the read of `ulaz` undefined.
        switch (static_cast<F_PLFL_Izbor&>(f).ulaz.bytIno) {
            case 0:
                pl.IzborDomacihPLFL(izBaze);
                return &pl.rsIzborDomacihPLFL;
            case 1:
                pl.IzborInostranihPLFL(izBaze);
                return &pl.rsIzborInostranihPLFL;
            case 2:
                pl.IzborPLFL(izBaze);
                return &pl.rsIzborPLFL;
            default:
                return nullptr;  // a kind that has no list
        }
    };
    return o;
}

}  // namespace

// The base is constructed before `ulaz` gets its value, and the list function reads ulaz.bytIno.
// The list can therefore be fetched only once construction is complete.
F_PLFL_Izbor::F_PLFL_Izbor(const Ulaz& u, QWidget* parent)
    : IzborOkvir(opisPLFL(), parent), ulaz(u) {}

F_PLFL_Izbor::Rezultat F_PLFL_Izbor::Izaberi(const Ulaz& ulaz) {
    F_PLFL_Izbor f(ulaz);
    Modalno::PrikaziModalno(&f);
    return f.rez;
}

void F_PLFL_Izbor::Pripremi() {
    // An empty title keeps the one from the description.
    if (!ulaz.naslov.isEmpty()) setWindowTitle(ulaz.naslov);
}

void F_PLFL_Izbor::Uzmi(RecordSet& red) {
    // Everything is reset before copying, so no value of an earlier choice can remain.
    Ponisti();
    // Null becomes 0 for both ids, which is how a caller tells a legal person from a natural one.
    rez.Pl_Id = int(modStandardneFunkcije::DajBrojPolja0(PoljeIzbora(red, "Pl_Id")));
    rez.Fl_Id = int(modStandardneFunkcije::DajBrojPolja0(PoljeIzbora(red, "Fl_Id")));
    rez.Sifra = DajTekstPolja(PoljeIzbora(red, "Sifra"));
    rez.Naziv = DajTekstPolja(PoljeIzbora(red, "Naziv"));
    rez.MES_NAZIV = DajTekstPolja(PoljeIzbora(red, "Mes_Naziv"));
    rez.blnPDV = modStandardneFunkcije::DajLogickoPolja(PoljeIzbora(red, "PDV"));
}

// Putting back a default-constructed result makes both ids 0, the state that means nothing is
// chosen.
void F_PLFL_Izbor::Ponisti() { rez = Rezultat(); }

}  // namespace zorel
