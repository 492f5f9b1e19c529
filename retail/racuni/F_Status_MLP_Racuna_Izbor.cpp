/*
 * Describes a status chooser as plain data for IzborOkvir: two columns, the window size, a search
 * on Smr_Naziv and the results handed back. Building the description reads nothing; the rows are
 * loaded only when the `lista` callback is run.
 */
#include "retail/racuni/F_Status_MLP_Racuna_Izbor.h"

#include "core/PoziviClana.h"
#include "data/Tekst.h"
#include "retail/racuni/clsZaglavljeMLPracuna.h"

namespace zorel {

IzborOkvir::Opis F_Status_MLP_Racuna_Izbor() {
    using V = IzborOkvir::Vrsta;
    return {.ime = s("F_Status_MLP_Racuna_Izbor"),
            .naslov = s(" Izbor statusa MLP racuna"),
            .kolone = {{s("Smr_Naziv"), s("Naziv"), 3500}, {s("Smr_Oznaka"), s("Oznaka"), 1000}},
            .velicina = {420, 320},
            .pretrage = {{.ime = "txtNaziv",
                          .polje = s("Smr_Naziv"),
                          .nacin = IzborOkvir::Nacin::Doslovno}},
            .lista =
                [](IzborOkvir&) {
                    return modOpsti::Prijavljeno(s("F_Status_MLP_Racuna_Izbor"), "Form_Load",
                                                 RecordSet(), [] {
                                                     clsZaglavljeMLPracuna z;
                                                     z.NapuniListuStatusa();
                                                     // The record set is returned by value, because z and
                                                     // its members are destroyed when this lambda ends.
                                                     return z.rsStatusi;
                                                 });
                },
            .rezultati = {{"Smr_Id", V::Ceo}, {"Smr_Naziv"}}};
}

}  // namespace zorel
