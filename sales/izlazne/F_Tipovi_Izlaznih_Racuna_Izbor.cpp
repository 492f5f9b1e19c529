/*
 * Describes the outgoing-invoice type chooser as data for the shared chooser frame: two columns, a
 * search on the name, a callback that supplies the rows and the three values handed back.
 */
#include "sales/izlazne/F_Tipovi_Izlaznih_Racuna_Izbor.h"

#include "sales/izlazne/clsZir.h"

namespace zorel {

IzborOkvir::Opis F_Tipovi_Izlaznih_Racuna_Izbor() {
    using V = IzborOkvir::Vrsta;
    return {.ime = QStringLiteral("F_Tipovi_Izlaznih_Racuna_Izbor"),
            .naslov = QStringLiteral("  Izbor tipa izlaznog racuna"),
            .kolone = {{QStringLiteral("Tir_Naziv"), QStringLiteral("Naziv"), 3500},
                       {QStringLiteral("Tir_Oznaka"), QStringLiteral("Oznaka"), 1000}},
            .poljePretrage = QStringLiteral("Tir_Naziv"),
            .lista =
                [](IzborOkvir&) {
                    // The rows are read anew at each call of the callback. z lives only for that
                    // call, so the record set is returned by value and outlives it.
                    clsZir z;
                    z.IzlistajTipoveIzlaznihRacuna();
                    return z.rsTir;
                },
            .rezultati = {{"Tir_Id", V::Ceo}, {"Tir_Oznaka"}, {"Tir_Naziv"}},
            .odmah = true};
}

}  // namespace zorel
