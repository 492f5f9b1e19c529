/*
 * Lets the user pick one incoming advance from a list. A single description record holds the
 * columns, the search box, the row source, the results and the input, and the base classes build
 * the dialog from it.
 */
#include "purchasing/avansi/F_UR_Avansi_Izbor.h"

#include "purchasing/avansi/clsZurAvansi.h"

#include "data/Tekst.h"

namespace zorel {

IzborOkvir::Opis F_UR_Avansi_Izbor::opis() {
    using V = IzborOkvir::Vrsta;
    const QString iznos = s("##,##0.00");
    return {.ime = s("F_UR_Avansi_Izbor"),
            .naslov = s(" Izbor ulaznih avansnih racuna"),
            .kolone = {{s("Zua_Red_Br"), s("Rbr"), 600},
                       {s("Zua_Br_Dok"), s("Br.dok."), 1200},
                       {s("Zua_Datum"), s("Datum"), 1100, s("dd.mm.yyyy")},
                       {s("Zua_Vrednost"), s("Vrednost"), 1400, iznos},
                       {s("Zua_Placeno"), s("Pla}eno"), 1400, iznos}},
            .velicina = {560, 400},
            .pretrage = {{.ime = "txtbr_dok",
                          .polje = s("Zua_Br_Dok"),
                          .nacin = IzborOkvir::Nacin::Doslovno,
                          .saVrednoscu = s("Zua_Br_Dok")}},
            .lista =
                [](IzborOkvir& f) {
                    // The supplier arrives as the form property lngPlId, declared under ulazi. The
                    // set is returned by value because the local object ends with the lambda.
                    clsZurAvansi a;
                    a.NapuniListuZaIzbor(f.property("lngPlId").toInt());
                    return a.rsLista;
                },
            .rezultati = {{"Zua_Id", V::Ceo}, {"Zua_Br_Dok"}},
            .ulazi = {{"lngPlId", V::Ceo, nullptr, false}}};
}

F_UR_Avansi_Izbor::F_UR_Avansi_Izbor(QWidget* parent)
    : IzborAvansa(opis(), {"Zua_Vrednost"}, parent) {}

}  // namespace zorel
