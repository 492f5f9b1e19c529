/*
 * Describes the template picker for the generic choice frame: a single searchable name column over
 * the rows clsTemplates loads, with the chosen row's id and name handed back.
 */
#include "ui/office/F_Tmpl_Izbor.h"

#include "ui/office/clsTemplates.h"

namespace zorel {

IzborOkvir::Opis F_Tmpl_Izbor() {
    return {.ime = QStringLiteral("F_Tmpl_Izbor"),
            .naslov = QStringLiteral(" Izbor obrasca"),
            .kolone = {{QStringLiteral("WT_NAZIV"), QStringLiteral("Naziv templejta"), 5400}},
            .poljePretrage = QStringLiteral("WT_NAZIV"),
            .lista =
                [](IzborOkvir&) {
                    clsTemplates tmpl;
                    // A failed query still yields a usable list, because NapuniListu then puts an
                    // empty set in rsLista.
                    tmpl.NapuniListu();
                    return tmpl.rsLista;
                },
            .rezultati = {{"WT_Id", IzborOkvir::Vrsta::Ceo}, {"WT_NAZIV"}}};
}

}  // namespace zorel
