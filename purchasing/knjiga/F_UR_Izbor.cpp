/*
 * Describes the chooser as data and leaves the running of it to IzborOkvir. The list function
 * reads the inputs as dynamic properties of the frame at each call, picks one of two queries of
 * clsZurKnjiga and returns its record set. The names under ulazi and rezultati are the contract
 * with callers, who set and read them as text.
 */
#include "purchasing/knjiga/F_UR_Izbor.h"

#include "purchasing/knjiga/clsZurKnjiga.h"

#include "data/Tekst.h"

namespace zorel {

IzborOkvir::Opis F_UR_Izbor::opis() {
    using V = IzborOkvir::Vrsta;
    const QString iznos = s("##,##0.00");
    return {.ime = s("F_UR_Izbor"),
            .naslov = s(" Izbor ulaznih racuna"),
            .kolone = {{s("Zur_Red_Br"), s("Rbr"), 600},
                       {s("Zur_Br_Dok"), s("Br.dok."), 1200},
                       {s("Zur_Datum"), s("Datum"), 1100, s("dd.mm.yyyy")},
                       {s("PL_NAZIV"), s("Dobavlja~"), 2600},
                       {s("Zur_Vrednost"), s("Vrednost"), 1400, iznos},
                       {s("Zur_Placeno"), s("Pla}eno"), 1400, iznos}},
            .velicina = {640, 420},
            .pretrage = {{.ime = "txtbr_dok",
                          .polje = s("Zur_Br_Dok"),
                          .nacin = IzborOkvir::Nacin::Doslovno},
                         {.ime = "txtDobavljac",
                          .polje = s("PL_NAZIV"),
                          .udeo = 2,
                          .nacin = IzborOkvir::Nacin::Doslovno}},
            .lista =
                [](IzborOkvir& f) {
                    clsZurKnjiga k;
                    // This input takes precedence: when it is set, lngPlId and strWhere are not
                    // read.
                    if (f.property("blnZaZavisneTroskove").toBool()) {
                        k.NapuniListuZaIzborZaZavisneTroskove();
                        return k.rsLista;
                    }
                    const QString uslov = f.property("strWhere").toString();
                    // An unknown condition name returns a record set that was never opened instead
                    // of an unfiltered list. After this line a non-empty uslov can only be
                    // kBezStavki, which is why the call below tests just for emptiness.
                    if (!uslov.isEmpty() && uslov != QLatin1String(kBezStavki)) return RecordSet();
                    k.NapuniListuZaIzbor(f.property("lngPlId").toInt(),
                                         {.bezStavki = !uslov.isEmpty()});
                    return k.rsLista;
                },
            .rezultati = {{"Zur_Id", V::Ceo},
                          {"Zur_Red_Br", V::Ceo},
                          {"Zur_Br_Dok"},
                          {"Zur_Vrednost", V::Broj}},
            .ulazi = {{"lngPlId", V::Ceo},
                      {"blnZaZavisneTroskove", V::Logicko},
                      {"strWhere", V::Tekst}},
            .dugmad = {{"Command1", s("Unos novog ra~una"), [](IzborOkvir& f) {
                            // The 2 and 0 equal the EditMod and Zur_Id that F_Ur_Knjiga::Dodaj
                            // gives the same dialog for a new invoice. The list is read again
                            // afterwards whether or not one was added.
                            IzborOkvir::prikaziKarticu(s("F_Ur_Knjiga_Det"), "Zur_Id", 2, 0);
                            f.Osvezi();
                        }}}};
}

F_UR_Izbor::F_UR_Izbor(QWidget* parent) : IzborOkvir(opis(), parent) {}

// An empty list answers as "Odustani" does.
void F_UR_Izbor::Pritisnuto() {
    // With rows in the list this override does nothing.
    if (brojRedova() == 0) reject();
}

}  // namespace zorel
