/*
 * Describes the contract chooser as data: its columns, sort, search boxes, row source and the
 * fields handed back. IzborOkvir does the work from this description, so a new column or search
 * box is an entry here, and its field name must be one that IzlistajZaIzbor's rows contain.
 */
#include "sales/ugovori/F_Ugovori_Izbor.h"

#include "sales/ugovori/clsUgovori.h"

namespace zorel {

IzborOkvir::Opis F_Ugovori_Izbor() {
    using V = IzborOkvir::Vrsta;
    return {.ime = QStringLiteral("F_Ugovori_Izbor"),
            .naslov = QStringLiteral(" Izbor ugovora"),
            .kolone = {{QStringLiteral("Ugo_Br_Dok"), QStringLiteral("Broj"), 1200},
                       {QStringLiteral("Ugo_Naziv"), QStringLiteral("Naziv ugovora"), 3500},
                       {QStringLiteral("Jn_Br_Dok"), QStringLiteral("Javna nabavka"), 1400},
                       {QStringLiteral("Pl_Naziv"), QStringLiteral("Pravno lice"), 3000}},
            .sort = QStringLiteral("Ugo_Naziv"),
            .velicina = {700, 420},
            .pretrage = {{"txtBroj", QStringLiteral("Ugo_Br_Dok")},
                         {"txtNaziv", QStringLiteral("Ugo_Naziv"), false, 0, 2},
                         {"txtBrDokJN", QStringLiteral("Jn_Br_Dok")}},
            .lista =
                [](IzborOkvir&) {
                    // A fresh clsUgovori is made on each call, so the list is read again from the
                    // database.
                    clsUgovori u;
                    u.IzlistajZaIzbor();
                    return u.rsLista;
                },
            .rezultati = {{"Ugo_Id", V::Ceo}, {"Ugo_Br_Dok"}, {"Ugo_Naziv"}},
            .odmah = true};
}

}  // namespace zorel
