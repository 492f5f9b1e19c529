/*
 * Describes a one-column chooser of subkinds whose rows depend on a kind id, which the caller has
 * to store on the dialog before the list is read.
 */
#include "masterdata/partneri/F_PL_Izbor_PodVrste.h"

#include "masterdata/partneri/clsPravnaLica_BUS.h"

namespace zorel {

IzborOkvir::Opis F_PL_Izbor_PodVrste() {
    return {.ime = QStringLiteral("F_PL_Izbor_PodVrste"),
            .naslov = QStringLiteral(" Izbor podvrste pravnog lica"),
            .kolone = {{QStringLiteral("VPR_NAZIV"), QStringLiteral("Naziv "), 4500}},
            .poljePretrage = QStringLiteral("VPr_NAZIV"),
            .lista =
                [](IzborOkvir& f) {
                    clsPravnaLica_BUS pl;
                    // A property that was never set gives an invalid QVariant, which toInt() turns
                    // into 0.
                    pl.IzlistajPodvrste(f.property("Vpl_Id").toInt());
                    return pl.rsPodVrste;
                },
            .rezultati = {{"Vpr_Id", IzborOkvir::Vrsta::Ceo}, {"Vpr_NAZIV"}}};
}

}  // namespace zorel
