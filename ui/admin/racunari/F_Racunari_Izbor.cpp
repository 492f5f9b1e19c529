/*
 * Describes the computer chooser as data: its columns, its search field, the function that loads
 * the list and the results the caller reads.
 */
#include "ui/admin/racunari/F_Racunari_Izbor.h"

#include "core/racunari/clsRacunari.h"

namespace zorel {

IzborOkvir::Opis F_Racunari_Izbor() {
    using V = IzborOkvir::Vrsta;
    // Rac_ConnectionString is a result but not a column; adding it to kolone would put the
    // password on the screen.
    return {.ime = QStringLiteral("F_Racunari_Izbor"),
            .naslov = QStringLiteral(" Racunari"),
            .kolone = {{QStringLiteral("Rac_NAZIV"), QStringLiteral("Naziv"), 2400},
                       {QStringLiteral("Pl_Naziv"), QStringLiteral("Pravno_Lice"), 2400},
                       {QStringLiteral("Pj_Naziv"), QStringLiteral("Poslovna jedinica"), 2400}},
            .poljePretrage = QStringLiteral("Rac_NAZIV"),
            .velicina = {520, 360},
            .lista =
                [](IzborOkvir&) {
                    // This object lives for one load only; the set is returned by value.
                    clsRacunari racunari;
                    racunari.Izlistaj();
                    return racunari.rsLista;
                },
            .rezultati = {
                {"Rac_Id", V::Ceo}, {"Rac_NAZIV"}, {"Rac_ConnectionString"}, {"Pj_Id", V::Ceo}}};
}

}  // namespace zorel
