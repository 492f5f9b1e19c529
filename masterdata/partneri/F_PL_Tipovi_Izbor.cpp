/*
 * Describes a chooser of partner types that shows name and mark but searches by name alone, and
 * that hands back the id, the name and the mark of the chosen row.
 */
#include "masterdata/partneri/F_PL_Tipovi_Izbor.h"

#include "masterdata/partneri/clsPravnaLica_BUS.h"

namespace zorel {

IzborOkvir::Opis F_PL_Tipovi_Izbor() {
    return {.ime = QStringLiteral("F_PL_Tipovi_Izbor"),
            .naslov = QStringLiteral("  Izbor tipa pravnog lica"),
            .kolone = {{QStringLiteral("Tpl_NAZIV"), QStringLiteral("Naziv"), 3900},
                       {QStringLiteral("Tpl_Oznaka"), QStringLiteral("Oznaka"), 1500}},
            .poljePretrage = QStringLiteral("Tpl_NAZIV"),
            .lista =
                [](IzborOkvir&) {
                    clsPravnaLica_BUS pl;
                    pl.IzlistajTipove();
                    // The lambda's return type is a plain RecordSet, so the caller gets a value
                    // and not a reference into pl.
                    return pl.rsTipovi;
                },
            .rezultati = {{"Tpl_Id", IzborOkvir::Vrsta::Ceo}, {"Tpl_NAZIV"}, {"Tpl_Oznaka"}}};
}

}  // namespace zorel
