/*
 * Describes a single-column class picker for IzborOkvir: its lista callback reads the classes anew
 * through a temporary clsKlase, and the chosen row gives back Kls_Id, as a whole number, and
 * Kls_NAZIV.
 */
#include "ui/klase/F_Klase_Izbor.h"

#include "ui/klase/clsKlase.h"

namespace zorel {

IzborOkvir::Opis F_Klase_Izbor() {
    return {.ime = QStringLiteral("F_Klase_Izbor"),
            .naslov = QStringLiteral(" Izbor klase"),
            .kolone = {{QStringLiteral("Kls_NAZIV"), QStringLiteral("Naziv klase"), 5400}},
            .poljePretrage = QStringLiteral("Kls_NAZIV"),
            .velicina = {420, 420},
            .lista =
                [](IzborOkvir&) {
                    clsKlase klase;
                    klase.Izlistaj();
                    return klase.rsLista;
                },
            .rezultati = {{"Kls_Id", IzborOkvir::Vrsta::Ceo}, {"Kls_NAZIV"}}};
}

}  // namespace zorel
