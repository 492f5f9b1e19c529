/*
 * Describes the picker as data: its columns, two search boxes, the query that fills it and the
 * values it hands back.
 */
#include "stock/korekcije/F_Upotreba_Izbor.h"

#include "data/Tekst.h"
#include "stock/trebovanja/clsInternoTrebovanje.h"

namespace zorel {

IzborOkvir::Opis F_Upotreba_Izbor() {
    using V = IzborOkvir::Vrsta;
    using N = IzborOkvir::Nacin;
    // A result with a third entry is read from the column of that name, so Stanje comes back as
    // Kolicina and Sit_Cena as Cena; the others use their own name as the column. Renaming a
    // column of the query therefore means changing kolone, pretrage and rezultati together.
    return {
        .ime = s("F_Upotreba_Izbor"),
        .naslov = s(" Izbor robe na upotrebi"),
        .kolone = {{s("Rob_SIFRA"), s("[ifra"), 1200},
                   {s("Rob_NAZIV"), s("Naziv robe"), 3000},
                   {s("Stanje"), s("Koli~ina"), 1100, s("##,##0.00")},
                   {s("Sit_Cena"), s("Cena"), 1100, s("##,##0.00")}},
        .velicina = {560, 380},
        .pretrage = {{.ime = "txtNaziv", .polje = s("Rob_NAZIV"), .udeo = 3, .nacin = N::Doslovno},
                     {.ime = "txtSifra", .polje = s("Rob_SIFRA"), .nacin = N::Doslovno}},
        .lista = [](IzborOkvir&) { return clsInternoTrebovanje().IzlistajIzborStavki(); },
        .rezultati = {{"Rob_Id", V::Ceo},
                      {"Rob_NAZIV"},
                      {"Sit_Id", V::Ceo},
                      {"Kolicina", V::Broj, "Stanje"},
                      {"Cena", V::Broj, "Sit_Cena"}},
        .svakiPut = true};
}

}  // namespace zorel
