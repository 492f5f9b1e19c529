/*
 * Configures the shared chooser frame for pre-invoices: opis() hands it the columns, the search
 * field, the query and the values the caller reads back. The query takes lngPlId from the form's
 * property, so the caller must set it before the list loads.
 */
#include "purchasing/predracuni/F_UP_Izbor.h"

#include "purchasing/predracuni/clsUlazniPredracun.h"

#include "data/Tekst.h"

namespace zorel {

IzborOkvir::Opis F_UP_Izbor::opis() {
    using V = IzborOkvir::Vrsta;
    return {.ime = s("F_UP_Izbor"),
            .naslov = s(" Izbor ulaznih predracuna"),
            .kolone = {{s("Zupr_Red_Br"), s("Rbr"), 600},
                       {s("Zupr_Br_Dok"), s("Br.dok."), 1200},
                       {s("Zupr_Datum"), s("Datum"), 1100},
                       {s("Zupr_Vrednost"), s("Vrednost"), 1400, s("##,##0.00")},
                       {s("Zupr_Placeno"), s("Pla}eno"), 1400, s("##,##0.00")}},
            .poljePretrage = s("Zupr_Br_Dok"),
            .velicina = {560, 400},
            .imePretrage = s("txtbr_dok"),
            .lista =
                [](IzborOkvir& f) {
                    // The set is returned by value, because p ends with the lambda.
                    clsUlazniPredracun p;
                    // Without a supplier no pre-invoice is listed.
                    p.NapuniListu({.plId = f.property("lngPlId").toInt()});
                    return p.rsLista;
                },
            .rezultati = {{"Zupr_Id", V::Ceo}, {"Zupr_Br_Dok"}},
            .ulazi = {{"lngPlId", V::Ceo, nullptr, false}}};
}

F_UP_Izbor::F_UP_Izbor(QWidget* parent) : IzborOkvir(opis(), parent) {}

// An empty list answers as "Odustani" does.
void F_UP_Izbor::Pritisnuto() {
    // With rows present nothing is done here, and the dialog stays open as far as this override
    // goes.
    if (brojRedova() == 0) reject();
}

}  // namespace zorel
