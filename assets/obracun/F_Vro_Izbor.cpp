/*
 * Describes the chooser for the general picker frame: its list function reads the kinds through a
 * clsZOOS_BUS of its own on each call, and Vro_Id is declared as a whole number.
 */
#include "assets/obracun/F_Vro_Izbor.h"

#include "assets/obracun/clsZOOS_BUS.h"

namespace zorel::assets {

IzborOkvir::Opis F_Vro_Izbor() {
    return {.ime = QStringLiteral("F_Vro_Izbor"),
            .naslov = QStringLiteral("Izbor vrste obracuna OS"),
            .kolone = {{QStringLiteral("Vro_NAZIV"), QStringLiteral("Naziv"), 4000}},
            .poljePretrage = QStringLiteral("Vro_NAZIV"),
            .lista =
                [](IzborOkvir&) {
                    clsZOOS_BUS z;
                    z.IzlistajVrste();
                    return z.rsVrste;
                },
            .rezultati = {{"Vro_Id", IzborOkvir::Vrsta::Ceo}, {"Vro_NAZIV"}}};
}

}  // namespace zorel::assets
