/*
 * Describes the group loan chooser as data for IzborOkvir: the columns, the search by name, the
 * source of the rows and the values passed in and out. The frame calls the list function with
 * itself, which is how the creditor set by the caller reaches the query.
 */
#include "payroll/krediti/F_Krediti_Grupni_Izbor.h"

#include "payroll/krediti/clsGrupniKrediti.h"

namespace zorel {

IzborOkvir::Opis F_Krediti_Grupni_Izbor::opis() {
    using V = IzborOkvir::Vrsta;
    return {.ime = QStringLiteral("F_Krediti_Grupni_Izbor"),
            .naslov = QStringLiteral("  Izbor grupnog kredita"),
            .kolone = {{QStringLiteral("Gkr_Red_Br"), QStringLiteral("Rbr"), 700},
                       {QStringLiteral("Gkr_Datum"), QStringLiteral("Datum"), 1200},
                       {QStringLiteral("Gkr_Naziv"), QStringLiteral("Naziv"), 3600}},
            .velicina = {480, 400},
            // The typed text anywhere in the name; an empty box shows the named ones.
            .pretrage = {{.ime = "txtNaziv",
                          .polje = QStringLiteral("Gkr_Naziv"),
                          .nacin = IzborOkvir::Nacin::Doslovno,
                          .saVrednoscu = QStringLiteral("Gkr_Naziv")}},
            .lista =
                [](IzborOkvir& f) {
                    clsGrupniKrediti g;
                    // A Pl_Id that was never set reads as 0, which lists the loans of every
                    // creditor.
                    g.Izlistaj(f.property("Pl_Id").toInt());
                    return g.rsLista;
                },
            .rezultati = {{"Gkr_Id", V::Ceo}, {"Gkr_Naziv"}},
            .ulazi = {{"Pl_Id", V::Ceo}}};
}

}  // namespace zorel
