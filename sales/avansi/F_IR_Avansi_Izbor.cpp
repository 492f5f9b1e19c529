/*
 * Sets up the chooser of an advance as data: opis() lists the columns, the search field, the
 * source of the rows, the results and the inputs, and the constructor passes it all to
 * IzborAvansa.
 */
#include "sales/avansi/F_IR_Avansi_Izbor.h"

#include "sales/avansi/clsZirAvansi.h"

namespace zorel {
#define S QStringLiteral

// Has to be static, because the constructor calls it before the base object exists.
IzborOkvir::Opis F_IR_Avansi_Izbor::opis() {
    using V = IzborOkvir::Vrsta;
    return {.ime = S("F_IR_Avansi_Izbor"),
            .naslov = S(" Izbor izlaznih avansnih racuna"),
            .kolone = {{S("Zia_Red_Br"), S("Rbr"), 600},
                       {S("Zia_Br_Dok"), S("Br.dok."), 1200},
                       {S("Zia_Datum"), S("Datum"), 1100},
                       {S("Zia_Vrednost"), S("Vrednost"), 1400},
                       {S("Zia_Placeno"), S("Pla}eno"), 1400},
                       {S("Zatvoreno"), S("Zatvoreno kona~nim IR"), 1800}},
            .poljePretrage = S("Zia_Br_Dok"),
            .velicina = {640, 400},
            .imePretrage = S("txtbr_dok"),
            .lista =
                [](IzborOkvir& f) {
                    clsZirAvansi a;
                    // The buyer is read from the form's properties when the list is loaded, so the
                    // caller must set them before that. One that was not set counts as 0.
                    a.NapuniListuZaIzbor(f.property("lngPlId").toInt(),
                                         f.property("lngFlId").toInt());
                    return a.rsLista;
                },
            .rezultati = {{"Zia_Id", V::Ceo}, {"Zia_Br_Dok"}},
            .ulazi = {{"lngPlId", V::Ceo, nullptr, false}, {"lngFlId", V::Ceo, nullptr, false}}};
}

// Names the two amount columns the base class handles in addition to the results in opis().
F_IR_Avansi_Izbor::F_IR_Avansi_Izbor(QWidget* parent)
    : IzborAvansa(opis(), {"Zia_Vrednost", "Zatvoreno"}, parent) {}

}  // namespace zorel

#undef S
