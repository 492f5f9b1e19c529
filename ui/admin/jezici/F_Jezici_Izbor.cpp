/*
 * Describes a language picker as data for the generic frame IzborOkvir: its columns, its row
 * source and the values to read back, so it needs no form class.
 */
#include "ui/admin/jezici/F_Jezici_Izbor.h"

#include "core/jezici/clsJezici.h"

namespace zorel {

IzborOkvir::Opis F_Jezici_Izbor() {
    return {.ime = QStringLiteral("F_Jezici_Izbor"),
            .naslov = QStringLiteral("  Izbor jezika"),
            .kolone = {{QStringLiteral("Jz_Naziv"), QStringLiteral("Naziv"), 3900}},
            .poljePretrage = QStringLiteral("Jz_Naziv"),
            .velicina = {300, 320},
            // In the order the procedure gives.
            .lista =
                [](IzborOkvir&) {
                    // Izlistaj comes before rsLista is read; the object lives for this one call.
                    clsJezici jezici;
                    jezici.Izlistaj();
                    return jezici.rsLista;
                },
            .rezultati = {{"Jz_Id", IzborOkvir::Vrsta::Ceo}, {"Jz_Naziv"}, {"Jz_Oznaka"}},
            .odmah = true};
}

}  // namespace zorel
