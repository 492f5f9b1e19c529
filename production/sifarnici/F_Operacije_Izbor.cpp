/*
 * Describes the operations chooser as data for IzborOkvir, with two callbacks: one reads the list
 * for the current Fz_Id, the other opens F_Operacije_Det for an add and refreshes.
 */
#include "production/sifarnici/F_Operacije_Izbor.h"

#include "production/sifarnici/F_Operacije_Det.h"
#include "production/sifarnici/clsOperacije.h"

namespace zorel {

IzborOkvir::Opis F_Operacije_Izbor() {
    using V = IzborOkvir::Vrsta;
    return {.ime = QStringLiteral("F_Operacije_Izbor"),
            .naslov = QStringLiteral(" Izbor operacije"),
            .kolone = {{QStringLiteral("Op_Sifra"), QStringLiteral("[ifra"), 700},
                       {QStringLiteral("Op_NAZIV"), QStringLiteral("Naziv"), 3500},
                       {QStringLiteral("Jm_Oznaka"), QStringLiteral("Jm"), 600},
                       {QStringLiteral("Op_Cena"), QStringLiteral("Cena"), 1200}},
            .poljePretrage = QStringLiteral("Op_NAZIV"),
            .velicina = {520, 380},
            .lista =
                [](IzborOkvir& f) {
                    // The object lives only for this call and its destructor closes its
                    // recordsets, so the list is handed back as a separate RecordSet value.
                    clsOperacije c;
                    c.Izlistaj(f.property("Fz_Id").toInt());
                    return c.rsLista;
                },
            .rezultati = {{"Op_Id", V::Ceo}, {"Op_NAZIV"}, {"Op_Cena", V::Broj}},
            .ulazi = {{"Fz_Id", V::Ceo}},
            .dugmad = {{"cmdNova", QStringLiteral("Unos nove operacije"), [](IzborOkvir& f) {
                            // The returned id is not used: the list is refreshed after a cancelled
                            // add too, and the new operation is not chosen automatically.
                            F_Operacije_Det::Prikazi(2, 0, &f);
                            f.Osvezi();
                        }}}};
}

}  // namespace zorel
