/*
 * Describes the register chooser as data: one name column, one literal search on that same column
 * and a function that loads the rows. IzborOkvir works from this description.
 */
#include "retail/kasa/F_Kase_Izbor.h"

#include "data/Tekst.h"
#include "retail/kasa/clsKase.h"

namespace zorel {

IzborOkvir::Opis F_Kase_Izbor() {
    using V = IzborOkvir::Vrsta;
    return {.ime = s("F_Kase_Izbor"),
            .naslov = s(" Izbor kase"),
            .kolone = {{s("Kas_NAZIV"), s("Naziv"), 3900}},
            .velicina = {320, 320},
            .pretrage = {{.ime = "txtNaziv",
                          .polje = s("Kas_NAZIV"),
                          .nacin = IzborOkvir::Nacin::Doslovno,
                          .saVrednoscu = s("Kas_NAZIV")}},
            .lista =
                [](IzborOkvir&) {
                    // A new clsKase is made on each call, so every run of the loader reads the
                    // list again.
                    clsKase k;
                    k.Izlistaj();
                    return k.rsLista;
                },
            .rezultati = {{"Kas_Id", V::Ceo}, {"Kas_NAZIV"}},
            .odmah = true};
}

}  // namespace zorel
