/*
 * Describes the warehouse chooser as data for IzborOkvir: one visible column, the list to load,
 * and the two values handed back to the caller.
 */
#include "masterdata/organizacija/F_Magacin_Izbor.h"

#include "masterdata/organizacija/clsMagacin.h"

namespace zorel {

IzborOkvir::Opis F_Magacin_Izbor() {
    return {.ime = QStringLiteral("F_Magacin_Izbor"),
            .naslov = QStringLiteral(" Izbor magacina"),
            .kolone = {{QStringLiteral("Mag_NAZIV"), QStringLiteral("Naziv "), 4500}},
            .poljePretrage = QStringLiteral("Mag_NAZIV"),
            .lista =
                [](IzborOkvir&) {
                    // A new clsMagacin reads the list on each call, so nothing is kept between
                    // uses.
                    clsMagacin m;
                    m.Izlistaj();
                    return m.rsLista;
                },
            .preset = QStringLiteral("Mag_NAZIV > '\r'"),
            .rezultati = {{"Mag_Id", IzborOkvir::Vrsta::Ceo}, {"Mag_NAZIV"}},
            .odmah = true};
}

}  // namespace zorel
