/*
 * Builds the descriptions from which the chooser frame makes two dialogs, one for legal persons
 * and one for the business units of a single legal person. OpisIzboraPartnera supplies the common
 * layout and buttons, opisPL adds the columns, the search boxes and the choice of pick list, and
 * the F_PL_Izbor constructor hands the result to the frame. Izaberi shows the dialog modally and
 * returns a copy of rez, which Uzmi fills from a fresh read of the chosen partner. The pick lists
 * live in the shared clsPravnaLica_BUS object, while the details of a chosen partner and the unit
 * list are read through local ones.
 */
#include "masterdata/partneri/F_PL_Izbor.h"

#include "core/Modalno.h"
#include "core/modStandardneFunkcije.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

#include <QPushButton>
#include <cmath>

namespace zorel {

using modStandardneFunkcije::DajTekstPolja;

// The index is checked before the value is read, so callers may ask for a column that only some
// lists carry.
QVariant PoljeIzbora(const RecordSet& rs, const char* ime) {
    const int i = rs.indeksPolja(QLatin1String(ime));
    return i >= 0 && !rs.Eof() && !rs.BOF() ? rs.value(i) : QVariant();
}

IzborOkvir::Opis OpisIzboraPartnera(const QString& ime, std::vector<IzborOkvir::Kolona> kolone,
                                    std::vector<IzborOkvir::Pretraga> pretrage,
                                    std::vector<IzborOkvir::Dugme> osoba, const QString& izmena,
                                    const QString& unos) {
    std::vector<IzborOkvir::Dugme> dugmad{{"cmdOsvezi", QStringLiteral("Osve`i listu za izbor"),
                                           [](IzborOkvir& f) { f.ProcitajNa(true); }}};
    dugmad.insert(dugmad.end(), osoba.begin(), osoba.end());
    dugmad.push_back(
        {"cmdIzmeni", izmena,
         [](IzborOkvir& f) {
             // Without a current row PoljeIzbora gives Null, which toInt turns into 0, so the card
             // is not opened for an empty list.
             const int tekuci = PoljeIzbora(f.tekuci(), "Pl_Id").toInt();
             if (tekuci <= 0) return;
             const int plId =
                 IzborOkvir::prikaziKarticu(QStringLiteral("F_PL_Det"), "Pl_Id", 1, tekuci);
             // A negative result leaves the list as it is. Otherwise the list is read again and
             // placed on the partner: with row 57 current, a returned 0 falls back to 57.
             if (plId >= 0) f.ProcitajNa(false, QStringLiteral("Pl_Id"), plId > 0 ? plId : tekuci);
         },
         "Izmeni"});
    dugmad.push_back({"cmdDodaj", unos,
                      [](IzborOkvir& f) {
                          // Mode 2 starts with id 0 and the card hands back the id of the new
                          // partner, which becomes the row to find after the list is read again.
                          const int plId =
                              IzborOkvir::prikaziKarticu(QStringLiteral("F_PL_Det"), "Pl_Id", 2, 0);
                          if (plId >= 0) f.ProcitajNa(false, QStringLiteral("Pl_Id"), plId);
                      },
                      "Dodaj"});
    // Designated initializers must follow the order in which Opis declares its fields; a field
    // left out keeps its default.
    return {.ime = ime,
            .naslov = QStringLiteral(" Izbor pravnog lica"),
            .kolone = std::move(kolone),
            .velicina = {640, 420},
            .pretrage = std::move(pretrage),
            .dugmad = std::move(dugmad),
            .naPrvi = true,
            .pravaRegistra = QStringLiteral("F_PL_List"),
            .dugmadLevo = true,
            .okvirPretrage = "Frame2",
            .okvirDugmadi = "Frame1"};
}

// ---- F_PL_Izbor

namespace {

IzborOkvir::Opis opisPL() {
    std::vector<IzborOkvir::Pretraga> pretrage;
    // The order here numbers the boxes, as all five share the name txtFilter: Pl_Sifra is box 0
    // and Pl_PIB box 4.
    for (const char* polje : {"Pl_Sifra", "Pl_Stara_Sifra", "Pl_Naziv", "Mes_Naziv", "Pl_PIB"})
        pretrage.push_back({"txtFilter", QLatin1String(polje)});
    IzborOkvir::Opis o = OpisIzboraPartnera(
        QStringLiteral("F_PL_Izbor"),
        {{QStringLiteral("Pl_Sifra"), QStringLiteral("[ifra"), 900},
         {QStringLiteral("Pl_Stara_Sifra"), QStringLiteral("Pomo}na {ifra"), 1200},
         {QStringLiteral("PL_NAZIV"), QStringLiteral("Naziv "), 3600},
         {QStringLiteral("Mes_Naziv"), QStringLiteral("Mesto"), 1800},
         {QStringLiteral("PL_PIB"), QStringLiteral("PIB"), 1400}},
        std::move(pretrage));
    // Set after the common part is built, so these two settings do not reach other choosers that
    // use OpisIzboraPartnera.
    o.sveZajedno = true;
    o.saVrednoscuPosle = QStringLiteral("Pl_Sifra");
    // The inputs are read at each call, so a change of strIno or blnBanka counts from the next
    // read. The cast holds because only the F_PL_Izbor constructor uses this description. The
    // returned pointer refers to a set owned by the shared object, and the frame must not delete
    // it.
    o.deljena = [](IzborOkvir& f, bool izBaze) -> RecordSet* {
        const UlazIzboraPL& ulaz = static_cast<F_PL_Izbor&>(f).ulaz;
        clsPravnaLica_BUS& pl = clsPravnaLica_BUS::deljeni();
        if (ulaz.strIno == QLatin1String("domaci")) {
            pl.IzborDomacih(izBaze);
            return &pl.rsIzborDomaci;
        }
        if (ulaz.strIno == QLatin1String("inostrani")) {
            if (ulaz.blnBanka) {
                pl.IzborInostranihBanaka(izBaze);
                return &pl.rsIzborInoBanke;
            }
            pl.IzborInostranih(izBaze);
            return &pl.rsIzborInostrani;
        }
        // Reached for an empty strIno and for any text other than the two compared above; the
        // comparison is case-sensitive.
        if (ulaz.blnBanka) {
            pl.IzborBanaka(izBaze);
            return &pl.rsIzborBanaka;
        }
        pl.Izbor(izBaze);
        return &pl.rsIzbor;
    };
    return o;
}

}  // namespace

// The base is constructed before ulaz, so the deljena function, which reads ulaz, must not run
// from the base constructor.
F_PL_Izbor::F_PL_Izbor(const Ulaz& u, QWidget* parent) : IzborOkvir(opisPL(), parent), ulaz(u) {}

F_PL_Izbor::Rezultat F_PL_Izbor::Izaberi(const Ulaz& ulaz) {
    // The dialog lives on the stack, so the result is returned by value. If nothing was taken, rez
    // still has its defaults and Pl_Id is 0.
    F_PL_Izbor f(ulaz);
    Modalno::PrikaziModalno(&f);
    return f.rez;
}

void F_PL_Izbor::Pripremi() {
    // An empty title keeps the one from the description.
    if (!ulaz.naslov.isEmpty()) setWindowTitle(ulaz.naslov);
    dugme(QStringLiteral("cmdDodaj"))->setVisible(ulaz.dodaj);
    dugme(QStringLiteral("cmdIzmeni"))->setVisible(ulaz.izmeni);
}

void F_PL_Izbor::Uzmi(RecordSet& red) {
    // Clears the previous choice first, so that no old field survives beside the new id.
    Ponisti();
    rez.Pl_Id = red.value(QStringLiteral("Pl_Id")).toInt();
    // Only the id comes from the list row. The rest is read by that id into a local object, so the
    // pick list need not carry these fields and the shared lists are left alone.
    clsPravnaLica_BUS pl;
    pl.Vidi(rez.Pl_Id);
    const RecordSet& r = pl.rsJedno;
    rez.Pl_Sifra = DajTekstPolja(PoljeIzbora(r, "Pl_Sifra"));
    rez.Pl_Naziv = DajTekstPolja(PoljeIzbora(r, "Pl_Naziv"));
    rez.Pl_Jana = DajTekstPolja(PoljeIzbora(r, "Pl_Jana_Sifra"));
    rez.Pl_Bar_Kod = DajTekstPolja(PoljeIzbora(r, "Pl_Poc_Bar_Kod"));
    rez.Pl_PIB = DajTekstPolja(PoljeIzbora(r, "Pl_PIB"));
    rez.MES_NAZIV = DajTekstPolja(PoljeIzbora(r, "MES_NAZIV"));
    rez.blnPDV = modStandardneFunkcije::DajLogickoPolja(PoljeIzbora(r, "Pl_PDV"));
    // Rounds to the nearest whole number, halves away from zero: 14.5 becomes 15.
    rez.lngRokPlacanja =
        int(std::lround(modStandardneFunkcije::DajBrojPolja(PoljeIzbora(r, "Pl_Rok_Placanja"))));
}

// Assigning a whole new struct also resets any field added to it later.
void F_PL_Izbor::Ponisti() { rez = Rezultat(); }

// ---- F_PL_Izbor_PJ

IzborOkvir::Opis F_PL_Izbor_PJ() {
    using V = IzborOkvir::Vrsta;
    return {.ime = QStringLiteral("F_PL_Izbor_PJ"),
            .naslov = QStringLiteral(" Izbor poslovne jedinice"),
            .kolone = {{QStringLiteral("Pj_Red_Br"), QStringLiteral("Rbr"), 750},
                       {QStringLiteral("Pj_Naziv"), QStringLiteral("Naziv "), 3750},
                       {QStringLiteral("Mes_Naziv"), QStringLiteral("Mesto"), 2250}},
            .poljePretrage = QStringLiteral("Pj_NAZIV"),
            .velicina = {520, 380},
            .lista =
                [](IzborOkvir& f) {
                    // The object lasts only for this call, so the lambda returns the record set by
                    // value.
                    clsPravnaLica_BUS pl;
                    const int plId = f.property("Pl_Id").toInt();
                    // An input that was not set reads as false and gives the ordinary unit list.
                    if (f.property("blnZaSelekciju").toBool())
                        pl.IzlistajPoslovneJediniceZaIzbor(plId);
                    else
                        pl.IzlistajPoslovneJedinice(plId);
                    // Sorting needs an open set; one that did not open is returned as it is.
                    if (pl.rsPJLista.IsOpen()) pl.rsPJLista.setSort(QStringLiteral("Pj_Red_Br"));
                    return pl.rsPJLista;
                },
            .rezultati = {{"Pj_Id", V::Ceo}, {"Pj_Naziv"}},
            .ulazi = {{"Pl_Id", V::Ceo, nullptr, false}, {"blnZaSelekciju", V::Logicko}},
            // The card keeps the partner's units; the list is read again to show them as saved.
            .dugmad = {{"cmdIzmeni", QStringLiteral("Izmena PL-a"), [](IzborOkvir& f) {
                            // With no units listed the button does nothing. Otherwise the card
                            // opens for the partner in Pl_Id, not for the selected unit, and a
                            // negative result skips the new read.
                            if (f.brojRedova() == 0) return;
                            const int plId = f.property("Pl_Id").toInt();
                            if (IzborOkvir::prikaziKarticu(QStringLiteral("F_PL_Det"), "Pl_Id", 1,
                                                           plId) >= 0)
                                f.Osvezi();
                        }}}};
}

}  // namespace zorel
