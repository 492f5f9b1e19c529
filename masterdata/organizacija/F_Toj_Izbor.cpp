/*
 * Describes the unit type chooser as data for the general frame IzborOkvir, so it needs no form
 * class of its own. Results come back as properties, so the names in rezultati and those read in
 * Izaberi must match.
 */
#include "masterdata/organizacija/F_Toj_Izbor.h"

#include "core/Modalno.h"
#include "masterdata/organizacija/clsOJ.h"

namespace zorel {

IzborOkvir::Opis F_Toj_Izbor::opis() {
    return {.ime = QStringLiteral("F_Toj_Izbor"),
            .naslov = QStringLiteral(" Izbor tipa organizacione jedinice"),
            .kolone = {{QStringLiteral("Toj_NAZIV"),
                        QStringLiteral("Naziv tipa organizacione jedinice"), 5700}},
            .poljePretrage = QStringLiteral("Toj_NAZIV"),
            .lista =
                [](IzborOkvir&) {
                    clsOJ oj;
                    oj.IzlistajTOJ();
                    // The return value is made before oj is destroyed, whose destructor closes its
                    // own record sets.
                    return oj.rsListaTOJ;
                },
            .rezultati = {{"Toj_Id", IzborOkvir::Vrsta::Ceo}, {"Toj_NAZIV"}},
            .odmah = true};
}

F_Toj_Izbor::Rezultat F_Toj_Izbor::Izaberi() {
    IzborOkvir f(opis());
    Modalno::PrikaziModalno(&f);
    return {f.property("Toj_Id").toInt(), f.property("Toj_NAZIV").toString()};
}

}  // namespace zorel
