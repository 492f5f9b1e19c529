/*
 * Describes a single-column picker of property types for IzborOkvir: the types are read through a
 * temporary clsKlase, the search box takes the name txtOpis, and the chosen row gives Ts_Id as a
 * whole number and Ts_Opis.
 */
#include "ui/klase/F_Tipovi_Svojstava_Izbor.h"

#include "ui/klase/clsKlase.h"

namespace zorel {

IzborOkvir::Opis F_Tipovi_Svojstava_Izbor() {
    return {.ime = QStringLiteral("F_Tipovi_Svojstava_Izbor"),
            .naslov = QStringLiteral("  Izbor tipova svojstava"),
            .kolone = {{QStringLiteral("Ts_Opis"), QStringLiteral("Opis"), 4500}},
            .poljePretrage = QStringLiteral("Ts_Opis"),
            .velicina = {360, 360},
            .imePretrage = QStringLiteral("txtOpis"),
            .lista =
                [](IzborOkvir&) {
                    clsKlase klase;
                    klase.IzlistajTipoveSvojstava();
                    return klase.rsTipoviSvojstava;
                },
            .rezultati = {{"Ts_Id", IzborOkvir::Vrsta::Ceo}, {"Ts_Opis"}}};
}

}  // namespace zorel
