/*
 * Declares the machines and phases code lists as data: table, key, procedure parameters, fields,
 * checks, dialog and register. Registruj hands both declarations to the shared code list frame,
 * and clsMasina and clsFaze build their data access on the same objects, so a change here reaches
 * the forms and those classes together. The proposals for new codes are lambdas inside the
 * declarations; the one for machines goes through sledecaSifra, which the operation dialog uses as
 * well.
 */
#include "production/sifarnici/Sifarnici.h"

#include "core/modOpsti.h"
#include "core/modStandardneFunkcije.h"

namespace zorel::production::sifarnici {

using zorel::sifarnici::Okvir;
using zorel::sifarnici::Provera;
using zorel::sifarnici::Sifarnik;
using zorel::sifarnici::Tip;
using VrstaSifarnici = zorel::sifarnici::Vrsta;

// Shortens the many literals below and is undefined at the end, so the one-letter name does not
// leak into other code. It accepts string literals only.
#define S QStringLiteral

QString sledecaSifra(const QString& tabela, const QString& kolona, int duzina,
                     const QString& naslov) {
    // Nothing is reserved by this call: the result is a proposal the user may overwrite before
    // saving.
    const QString sifra =
        modStandardneFunkcije::DajSledecuSifru(tabela, kolona, {}, duzina, {}, {}, S("0"));
    // The length shows whether the codes have run out. With duzina 2, "07" has two characters and
    // is returned; "100" has three, so the message appears and the field starts empty.
    if (sifra.size() <= duzina) return sifra;
    modOpsti::PrikaziGresku(naslov, S("Sve {ifre su zauzete !"));
    return QString();
}

// The list is bound to Kom_Id through the required @KomId, taken from the active firm. The code's
// width 2 stands both in .duzina and in the call to sledecaSifra, and the two must agree. The
// kolona names are also the keys of the value map clsMasina sends, so renaming a field means
// changing both places.
const Sifarnik& Masine() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Designated initializers must follow the order in which the members are declared; a new entry
    // cannot go just anywhere.
    static const Sifarnik s{
        .tabela = S("Masine"),
        .kljuc = S("Mas_Id"),
        .parametarKljuca = S("@MasId"),
        .prefiks = S("s_Masine"),
        .izvor = S("BUS.Masine"),
        .polja = {{.kolona = S("Mas_Sifra"),
                   .natpis = S("Šifra:"),
                   .kontrola = S("txtSifra"),
                   .parametar = S("@Sifra"),
                   .duzina = 2,
                   .predlog =
                       [] { return sledecaSifra(S("Masine"), S("Mas_Sifra"), 2, S("Masina")); }},
                  {.kolona = S("Mas_Naziv"),
                   .natpis = S("Naziv:"),
                   .kontrola = S("txtNaziv"),
                   .parametar = S("@Naziv"),
                   .duzina = 50,
                   .vrsta = VrstaSifarnici::Naziv},
                  {.kolona = S("Mas_Opis"),
                   .natpis = S("Opis:"),
                   .kontrola = S("txtOpis"),
                   .parametar = S("@Opis"),
                   .duzina = 255}},
        .provere = {{S("Mas_Sifra"), S("Obavezna {ifra")}, {S("Mas_Naziv"), S("Obavezan naziv")}},
        .detalj = {.ime = S("F_Masine_Det"),
                   .naslov = S("Masina"),
                   .naslovProvere = S("Masina"),
                   .naslovSnimanja = S("Masina")},
        .registar = {.ime = S("F_Masine_List"),
                     .naslov = S("Masine"),
                     .meni = S("mnuMasina"),
                     .natpisMenija = S("Masina.."),
                     .kolone = {{S("Mas_Sifra"), S("[ifra"), 800},
                                {S("Mas_Naziv"), S("Naziv "), 4000}},
                     .filteri = {S("Mas_Naziv")},
                     .tekstovi = {S("Mas_Sifra")},
                     .nazivi = {S("Mas_Naziv")},
                     .skrivenFilter = S("Mas_Naziv"),
                     .naslovStampe = S("Ma{ine"),
                     .naslovExcela = S("Masine"),
                     .naslovBrisanja = S("Masina"),
                     .stavke = true,
                     .posleDodavanjaNadji = true},
        .okviri = {{.kolona = S("Kom_Id"),
                    .parametar = S("@KomId"),
                    .tabela = S("Komitenti"),
                    .obavezno = true,
                    .aktivnaFirma = true,
                    .stalan = true}},
        .redosled = S("Mas_Sifra, Mas_Id"),
    };
    return s;
}

// Unlike Masine, this list has no okviri entry, so nothing limits it to a firm. The sequence
// number has two checks in a fixed order: first that it was entered, then that it is a whole
// number, so an empty field gets the more fitting message. The izbor entry is what the operation
// dialog relies on: it asks for F_Faze_Izbor by name and reads the result from Fz_Id.
const Sifarnik& Faze() {
    static const Sifarnik s{
        .tabela = S("Faze"),
        .kljuc = S("Fz_Id"),
        .parametarKljuca = S("@FzId"),
        .prefiks = S("s_Faze"),
        .izvor = S("BUS.Faze"),
        .polja = {{.kolona = S("Fz_Red_Br"),
                   .natpis = S("Redni broj:"),
                   .kontrola = S("txtRedBr"),
                   .parametar = S("@RedBr"),
                   .duzina = 5,
                   .vrsta = VrstaSifarnici::Broj,
                   .tip = Tip::Ceo,
                   .predlog =
                       [] {
                           // Runs when a proposal is needed, not when the list is declared, so it
                           // reflects the phases stored at that moment. The number becomes text
                           // because a proposal fills an edit field.
                           return QString::number(
                               modStandardneFunkcije::DajSledeciBroj(S("Faze"), S("Fz_Red_Br")));
                       }},
                  {.kolona = S("Fz_Naziv"),
                   .natpis = S("Naziv:"),
                   .kontrola = S("txtNaziv"),
                   .parametar = S("@Naziv"),
                   .duzina = 50,
                   .vrsta = VrstaSifarnici::Naziv}},
        .provere = {{S("Fz_Red_Br"), S("Redni broj niste uneli !")},
                    Provera{.kolona = S("Fz_Red_Br"),
                            .poruka = S("Redni broj niste dobro uneli !"),
                            .ceo = true},
                    {S("Fz_Naziv"), S("Naziv niste uneli !")}},
        .detalj = {.ime = S("F_Faze_Det"),
                   .naslov = S(" Faza"),
                   .naslovProvere = S("Faze"),
                   .naslovSnimanja = S("Faze")},
        // The phases an operation is linked to are chosen here.
        .izbor = {.ime = S("F_Faze_Izbor"),
                  .naslov = S(" Izbor faze"),
                  .id = S("Fz_Id"),
                  .naziv = S("Fz_NAZIV"),
                  .kolone = {{S("Fz_Red_Br"), S("Redni broj"), 100},
                             {S("Fz_NAZIV"), S("Naziv"), 300}},
                  .pretraga = S("Fz_NAZIV")},
        .registar = {.ime = S("F_Faze_List"),
                     .naslov = S("Faze"),
                     .meni = S("mnuFaze"),
                     .natpisMenija = S("Faze.."),
                     .kolone = {{S("Fz_Red_Br"), S("Redni broj"), 1000},
                                {S("Fz_Naziv"), S("Naziv"), 4000}},
                     .filteri = {S("Fz_NAZIV")},
                     .nazivi = {S("Fz_Naziv")},
                     .skrivenFilter = S("Fz_Naziv"),
                     .naslovStampe = S("Faze"),
                     .naslovBrisanja = S("Faze")},
        .redosled = S("Fz_Red_Br, Fz_Id"),
    };
    return s;
}

#undef S

}  // namespace zorel::production::sifarnici
