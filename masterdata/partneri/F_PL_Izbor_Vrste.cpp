/*
 * Describes a one-column chooser of partner kinds that needs no input from the caller and reads
 * its rows through a temporary business object.
 */
#include "masterdata/partneri/F_PL_Izbor_Vrste.h"

#include "masterdata/partneri/clsPravnaLica_BUS.h"

namespace zorel {

IzborOkvir::Opis F_PL_Izbor_Vrste() {
    return {.ime = QStringLiteral("F_PL_Izbor_Vrste"),
            .naslov = QStringLiteral(" Izbor vrste pravnog lica"),
            .kolone = {{QStringLiteral("VPL_NAZIV"), QStringLiteral("Naziv "), 4500}},
            .poljePretrage = QStringLiteral("Vpl_NAZIV"),
            .lista =
                [](IzborOkvir&) {
                    clsPravnaLica_BUS pl;
                    pl.IzlistajVrste();
                    // The record set is returned by value, because pl ends with this call.
                    return pl.rsVrste;
                },
            .rezultati = {{"Vpl_Id", IzborOkvir::Vrsta::Ceo}, {"Vpl_NAZIV"}}};
}

}  // namespace zorel
