/*
 * Describes the loan item picker purely as data: grid columns, two search boxes, the list source,
 * the result fields and the inputs, all run by the common IzborOkvir frame.
 */
#include "stock/trebovanja/F_Revers_Izbor.h"

#include "data/Tekst.h"
#include "stock/trebovanja/clsRevers.h"

namespace zorel {

IzborOkvir::Opis F_Revers_Izbor() {
    using V = IzborOkvir::Vrsta;
    using N = IzborOkvir::Nacin;
    // The result Kolicina is filled from the list's Stanje, so the caller gets what is still on
    // loan, and Cena from Srv_Cena. Rob_Id, Srv_Id and Srv_Prod_Cena have no column here but are
    // still read by name from the list.
    return {
        .ime = s("F_Revers_Izbor"),
        .naslov = s(" Izbor robe na reversu"),
        .kolone = {{s("Zrv_Red_Br"), s("Broj rev."), 900},
                   {s("Zrv_Datum"), s("Datum"), 1100},
                   {s("Rob_SIFRA"), s("[ifra"), 1200},
                   {s("Rob_NAZIV"), s("Naziv robe"), 3000},
                   {s("Jm_Oznaka"), s("Jm"), 500},
                   {s("Stanje"), s("Koli~ina"), 1100, s("##,##0.00")},
                   {s("Srv_Cena"), s("Cena"), 1100, s("##,##0.00")}},
        .velicina = {620, 380},
        .pretrage = {{.ime = "txtNaziv", .polje = s("Rob_NAZIV"), .udeo = 3, .nacin = N::Doslovno},
                     {.ime = "txtSifra", .polje = s("Rob_SIFRA"), .nacin = N::Doslovno}},
        .lista =
            [](IzborOkvir& f) {
                // The inputs arrive as dynamic properties named as in ulazi. One that was not set
                // reads as 0, which equals the default argument of IzlistajIzborStavki.
                return clsRevers().IzlistajIzborStavki(f.property("lngZlgId").toInt(),
                                                       f.property("lngOjId").toInt(),
                                                       f.property("lngFlId").toInt());
            },
        .rezultati = {{"Rob_Id", V::Ceo},
                      {"Rob_NAZIV"},
                      {"Srv_Id", V::Ceo},
                      {"Kolicina", V::Broj, "Stanje"},
                      {"Cena", V::Broj, "Srv_Cena"},
                      {"Prod_Cena", V::Broj, "Srv_Prod_Cena"}},
        .ulazi = {{"lngZlgId", V::Ceo, nullptr, false},
                  {"lngOjId", V::Ceo, nullptr, false},
                  {"lngFlId", V::Ceo, nullptr, false}},
        .svakiPut = true};
}

}  // namespace zorel
