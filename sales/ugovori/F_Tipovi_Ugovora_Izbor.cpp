/*
 * Describes the contract type chooser for IzborOkvir: one visible column that is also the search
 * field, a callback that loads the types through a clsUgovori of its own, and the three fields
 * handed back from the chosen row.
 */
#include "sales/ugovori/F_Tipovi_Ugovora_Izbor.h"

#include "sales/ugovori/clsUgovori.h"

namespace zorel {

IzborOkvir::Opis F_Tipovi_Ugovora_Izbor() {
    using V = IzborOkvir::Vrsta;
    return {.ime = QStringLiteral("F_Tipovi_Ugovora_Izbor"),
            .naslov = QStringLiteral("  Izbor tipa ugovora"),
            .kolone = {{QStringLiteral("Tugo_NAZIV"), QStringLiteral("Naziv"), 4500}},
            .poljePretrage = QStringLiteral("Tugo_NAZIV"),
            .lista =
                [](IzborOkvir&) {
                    clsUgovori u;
                    u.IzlistajTipoveUgovora(false);
                    return u.rsLista;
                },
            .rezultati = {{"Tugo_Id", V::Ceo}, {"Tugo_NAZIV"}, {"Tugo_Oznaka"}},
            .odmah = true};
}

}  // namespace zorel
