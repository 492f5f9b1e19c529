// The movement kinds' register, dialog and chooser, from the shared code-list frames; the
// procedures are the folder's own.
#include "finance/blagajna/VrsteBlagajnickihPromena.h"

namespace zorel::finance::blagajna {

// Keeps the table below readable. The #undef at the end of the file matters because a one-letter
// macro would otherwise replace the same letter in any code that follows in the same translation
// unit.
#define S QStringLiteral
using sifarnici::Sifarnik;
using VrstaSifarnici = sifarnici::Vrsta;

// Kon_Konto stands among the columns of the chooser and the register but not among the fields,
// because the list procedure computes it with a subquery and neither the insert nor the update
// writes it. The lengths 150 and 5 are those at which the procedures cut the name and the mark, so
// raising one here alone would let a user type text that is then shortened on saving.
const Sifarnik& VrsteBlagajnickihPromena() {
    // Built on the first call and kept until the program ends. Designated initialisers must follow
    // the order in which the members are declared, so entries can't be moved freely. The five
    // names under .svoje have to match the names registered in procedures.cpp letter for letter.
    static const Sifarnik s{
        .tabela = S("Vrste_Blagajnickih_Promena"),
        .kljuc = S("Vbp_Id"),
        .parametarKljuca = S("@VbpId"),
        .prefiks = S("s_Vrste_Blagajnickih_Promena"),
        .izvor = S("BUS.Vrste_Blagajnickih_Promena"),
        .polja = {{.kolona = S("Vbp_NAZIV"),
                   .natpis = S("Naziv:"),
                   .kontrola = S("txtNaziv"),
                   .parametar = S("@Naziv"),
                   .duzina = 150,
                   .vrsta = VrstaSifarnici::Naziv},
                  // The look-up by mark takes 5 characters: a longer mark would never be found.
                  {.kolona = S("Vbp_Oznaka"),
                   .natpis = S("Oznaka:"),
                   .kontrola = S("txtOznaka"),
                   .parametar = S("@Oznaka"),
                   .duzina = 5}},
        .provere = {{S("Vbp_Oznaka"), S("Oznaku niste uneli !")},
                    {S("Vbp_NAZIV"), S("Naziv niste uneli !")}},
        .detalj = {.ime = S("F_Blagajna_Vp_Det"),
                   .naslov = S(" Vrsta blagajnicke promene"),
                   .naslovProvere = S("Vrsta blagajnicke promene"),
                   .naslovSnimanja = S("Vrsta blagajnicke promene")},
        .izbor = {.ime = S("F_Blagajna_Vp_Izbor"),
                  .naslov = S(" Izbor blagajnicke promene"),
                  .id = S("Vbp_Id"),
                  .naziv = S("Vbp_NAZIV"),
                  .dodatno = {S("Vbp_Oznaka")},
                  .kolone = {{S("Vbp_NAZIV"), S("Naziv"), 3000},
                             {S("Vbp_Oznaka"), S("Oznaka"), 1000},
                             {S("Kon_Konto"), S("Konto"), 1200}},
                  .pretraga = S("Vbp_NAZIV"),
                  .dodaj = S("Dodaj")},
        .registar = {.ime = S("F_Blagajna_Vp_Lista"),
                     .naslov = S("Blagajnicke promene"),
                     .meni = S("mnuBlagajnickePromene"),
                     .natpisMenija = S("Blagajnicke promene.."),
                     .kolone = {{S("Vbp_NAZIV"), S("Naziv "), 3000},
                                {S("Vbp_Oznaka"), S("Oznaka"), 1000},
                                {S("Kon_Konto"), S("Konto"), 1200}},
                     .filteri = {S("Vbp_NAZIV"), S("Vbp_OZNAKA"), S("Kon_Konto")},
                     .tekstovi = {S("Vbp_Oznaka"), S("Kon_Konto")},
                     .nazivi = {S("Vbp_NAZIV")},
                     .skrivenFilter = S("Vbp_NAZIV"),
                     .naslovStampe = S("Blagajnicke promene"),
                     .naslovBrisanja = S("Blagajnicke promene")},
        .svoje = {S("s_Vrste_Blagajnickih_Promena_Lista"), S("s_Vrste_Blagajnickih_Promena_Vidi"),
                  S("s_Vrste_Blagajnickih_Promena_Dodaj"), S("s_Vrste_Blagajnickih_Promena_Izmeni"),
                  S("s_Vrste_Blagajnickih_Promena_Brisi")},
        .okviri = {{.kolona = S("Kom_Id"),
                    .parametar = S("@KomId"),
                    .tabela = S("Komitenti"),
                    .obavezno = true,
                    .aktivnaFirma = true,
                    .stalan = true}},
    };
    // The reference is to the static object, so callers may keep it.
    return s;
}

}  // namespace zorel::finance::blagajna

#undef S
