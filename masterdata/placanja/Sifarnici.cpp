/*
 * Five functions describe the payment code lists as data: the table, its key, and the edited
 * fields with their captions, controls and procedure parameters. Where a list needs them, a
 * chooser, a register and a detail dialog are added. Registruj takes the address of each
 * description at start-up and hands it to the shared sifarnici code. Parameter names and lengths
 * have to agree with what clsNacinPlacanja, clsStatusRacuna and clsTipUplate send and with what
 * the hand-written procedures read. The names under svoje are those registered by hand: the
 * procedures in registrujProcedure, the dialog F_Tip_Uplate_Det in Registruj.
 */
#include "masterdata/placanja/Sifarnici.h"

namespace zorel::placanja {

// Shortens the many literals below; QStringLiteral builds the string data at compile time. The
// macro is undefined again at the end, so that so short a name cannot change code that follows.
#define S QStringLiteral
using sifarnici::Sifarnik;
using VrstaSifarnici = sifarnici::Vrsta;

// The name and the mark are texts, Npl_Izvod is a number field whose schema type is given apart as
// LOGICKI. The chooser reads Npl_NAZIV, the alias that the hand-written list query gives to the
// column Npl_Naziv; renaming the alias there means changing it here as well.
const Sifarnik& NaciniPlacanja() {
    // A function-local static is built once, at the first call, and lives until the program ends.
    // The designated initialisers must stay in the order in which Sifarnik declares its members,
    // and a member left out takes its default.
    static const Sifarnik s{
        .tabela = S("Nacin_Placanja"),
        .kljuc = S("Npl_Id"),
        .parametarKljuca = S("@NplId"),
        .prefiks = S("s_Nacin_Placanja"),
        .izvor = S("BUS.Nacin_Placanja"),
        .polja = {{.kolona = S("Npl_Naziv"),
                   .natpis = S("Naziv:"),
                   .kontrola = S("txtNaziv"),
                   .parametar = S("@Naziv"),
                   .duzina = 50,
                   .vrsta = VrstaSifarnici::Naziv},
                  {.kolona = S("Npl_Oznaka"),
                   .natpis = S("Oznaka:"),
                   .kontrola = S("txtOznaka"),
                   .parametar = S("@Oznaka"),
                   .duzina = 10},
                  {.kolona = S("Npl_Izvod"),
                   .natpis = S("Izvod:"),
                   .kontrola = S("txtIzvod"),
                   .parametar = S("@Izvod"),
                   .vrsta = VrstaSifarnici::Broj,
                   .tipUSemi = S("LOGICKI")}},
        .izbor = {.ime = S("F_Nacin_Placanja_Izbor"),
                  .naslov = S(" Izbor nacina placanja"),
                  .id = S("Npl_Id"),
                  .naziv = S("Npl_NAZIV"),
                  .kolone = {{S("Npl_NAZIV"), S("Naziv "), 3500}},
                  .pretraga = S("Npl_NAZIV")},
        .svoje = {S("s_Nacin_Placanja_Lista"), S("s_Nacin_Placanja_Vidi")},
        .sema = {.generisi = true},
    };
    // Returning a reference is sound because the object is static: the pointer that Registruj
    // passes on stays valid for the whole run.
    return s;
}

// Kinds of cards with a name and a percentage. PlatneKartice refers to this list through Vpk_Id
// and opens the chooser declared here by its name, so the chooser's ime, id and naziv are also
// used outside this function.
const Sifarnik& VrstePlatnihKartica() {
    // Only the list procedure is under svoje. The turnover per kind,
    // s_Vrste_Platnih_Kartica_Promet, is also written by hand but is an extra procedure, not one
    // of the names given here. The error source is the one of the payment methods, since
    // clsNacinPlacanja serves both lists.
    static const Sifarnik s{
        .tabela = S("Vrste_Platnih_Kartica"),
        .kljuc = S("Vpk_Id"),
        .parametarKljuca = S("@VpkId"),
        .prefiks = S("s_Vrste_Platnih_Kartica"),
        .izvor = S("BUS.Nacin_Placanja"),
        .polja = {{.kolona = S("Vpk_Naziv"),
                   .natpis = S("Naziv:"),
                   .kontrola = S("txtNaziv"),
                   .parametar = S("@Naziv"),
                   .duzina = 50,
                   .vrsta = VrstaSifarnici::Naziv},
                  {.kolona = S("Vpk_Procenat"),
                   .natpis = S("Procenat:"),
                   .kontrola = S("txtProcenat"),
                   .parametar = S("@Procenat"),
                   .vrsta = VrstaSifarnici::Broj}},
        .izbor = {.ime = S("F_Vrste_Platnih_Kartica_Izbor"),
                  .naslov = S(" Izbor vrsta platnih kartica"),
                  .id = S("Vpk_Id"),
                  .naziv = S("Vpk_NAZIV"),
                  .kolone = {{S("Vpk_Naziv"), S("Naziv "), 3000},
                             {S("Vpk_Procenat"), S("Procenat"), 1200}},
                  .pretraga = S("Vpk_NAZIV")},
        .svoje = {S("s_Vrste_Platnih_Kartica_Lista")},
        .sema = {.generisi = true},
    };
    return s;
}

// A card joins a card kind to a legal entity and adds its own percentage. It has no name column,
// so a row is recognised by its two links. No procedure is listed under svoje: the
// s_Platne_Kartice names that clsNacinPlacanja calls are not among the hand-written ones and rest
// on this declaration.
const Sifarnik& PlatneKartice() {
    // In each veza, izborId and izborNaziv name the columns taken from the chooser, so they must
    // match what that chooser offers. For the kind these are Vpk_Id and Vpk_NAZIV, the same two
    // that VrstePlatnihKartica declares as id and naziv. The parameters @PlkId, @VpkId, @PlId and
    // @Procenat are the ones DodajPlatnuKarticu and IzmeniPlatnuKarticu fill.
    static const Sifarnik s{
        .tabela = S("Platne_Kartice"),
        .kljuc = S("Plk_Id"),
        .parametarKljuca = S("@PlkId"),
        .prefiks = S("s_Platne_Kartice"),
        .izvor = S("BUS.Nacin_Placanja"),
        .polja = {{.kolona = S("Vpk_Id"),
                   .natpis = S("Vrsta kartice:"),
                   .kontrola = S("Vrsta"),
                   .parametar = S("@VpkId"),
                   .vrsta = VrstaSifarnici::Veza,
                   .veza = {.tabela = S("Vrste_Platnih_Kartica"),
                            .kolonaNaziva = S("Vpk_Naziv"),
                            .izbor = S("F_Vrste_Platnih_Kartica_Izbor"),
                            .izborId = S("Vpk_Id"),
                            .izborNaziv = S("Vpk_NAZIV")}},
                  {.kolona = S("Pl_Id"),
                   .natpis = S("Pravno lice:"),
                   .kontrola = S("PravnoLice"),
                   .parametar = S("@PlId"),
                   .vrsta = VrstaSifarnici::Veza,
                   .veza = {.tabela = S("Pravna_Lica"),
                            .kolonaNaziva = S("Pl_Naziv"),
                            .izbor = S("F_PL_Izbor"),
                            .izborId = S("Pl_Id"),
                            .izborNaziv = S("Pl_Naziv")}},
                  {.kolona = S("Plk_Procenat"),
                   .natpis = S("Procenat:"),
                   .kontrola = S("txtProcenat"),
                   .parametar = S("@Procenat"),
                   .vrsta = VrstaSifarnici::Broj}},
        .sema = {.generisi = true},
    };
    return s;
}

// The add and change take the account code; the mark is its first five characters (procedures).
const Sifarnik& StatusiRacuna() {
    // Sr_Oznaka stands under ostaleKolone and not among the fields because no caller supplies it;
    // the add and change procedures work it out from @Konto. The lengths 8, 150 and 255 are
    // repeated in podaciStatusRacuna and in the procedures' cutting of the texts, so a longer
    // column has to be changed in all three places. The look-up s_Status_Racuna_Daj_Id is
    // registered by hand beside the four names under svoje.
    static const Sifarnik s{
        .tabela = S("Status_Racuna"),
        .kljuc = S("Sr_Id"),
        .parametarKljuca = S("@SrId"),
        .prefiks = S("s_Status_Racuna"),
        .izvor = S("BUS.Status_Racuna"),
        .polja = {{.kolona = S("Sr_Konto"),
                   .natpis = S("Konto:"),
                   .kontrola = S("txtKonto"),
                   .parametar = S("@Konto"),
                   .duzina = 8},
                  {.kolona = S("Sr_Naziv"),
                   .natpis = S("Naziv:"),
                   .kontrola = S("txtNaziv"),
                   .parametar = S("@Naziv"),
                   .duzina = 150,
                   .vrsta = VrstaSifarnici::Naziv},
                  {.kolona = S("Sr_Opis"),
                   .natpis = S("Opis:"),
                   .kontrola = S("txtOpis"),
                   .parametar = S("@Opis"),
                   .duzina = 255,
                   .vrsta = VrstaSifarnici::Naziv}},
        .ostaleKolone = {S("Sr_Oznaka")},
        .svoje = {S("s_Status_Racuna_Lista"), S("s_Status_Racuna_Vidi"), S("s_Status_Racuna_Dodaj"),
                  S("s_Status_Racuna_Izmeni")},
    };
    return s;
}

// Types of the active firm. The cash-desk movement kind belongs to a later area: its chooser is
// reached by name, its name and mark are joined by the procedures when its table exists.
const Sifarnik& TipoviUplata() {
    // Tup_Blagajna, Tup_Iskljuciti_Iz_Kartice and Kom_Id are columns without a declared field: the
    // first two arrive as the flags @Blagajna and @IskljucitiIzKartice, the third is the firm. The
    // register also shows Vbp_Oznaka, which is no column of Tipovi_Uplata; the list query supplies
    // it by a join, or as NULL when the joined table is not there. The dialog name under detalj is
    // repeated under svoje and must equal the one Registruj gives to modMetod.
    static const Sifarnik s{
        .tabela = S("Tipovi_Uplata"),
        .kljuc = S("Tup_Id"),
        .parametarKljuca = S("@TupId"),
        .prefiks = S("s_Tipovi_Uplata"),
        .izvor = S("BUS.Tipovi_Uplata"),
        .polja = {{.kolona = S("Tup_Naziv"),
                   .natpis = S("Naziv:"),
                   .kontrola = S("txtNaziv"),
                   .parametar = S("@Naziv"),
                   .duzina = 100,
                   .vrsta = VrstaSifarnici::Naziv},
                  {.kolona = S("Tup_Oznaka"),
                   .natpis = S("Oznaka:"),
                   .kontrola = S("txtOznaka"),
                   .parametar = S("@Oznaka"),
                   .duzina = 10,
                   .vrsta = VrstaSifarnici::Naziv},
                  {.kolona = S("Tup_Kolona_U_PK"),
                   .natpis = S("Kolona u PK:"),
                   .kontrola = S("txtKolonaUPK"),
                   .parametar = S("@KolonaUPK"),
                   .vrsta = VrstaSifarnici::Broj},
                  {.kolona = S("Vbp_Id"),
                   .natpis = S("Blagajna:"),
                   .kontrola = S("Blagajna"),
                   .parametar = S("@VbpId"),
                   .vrsta = VrstaSifarnici::Veza,
                   .veza = {.tabela = S("Vrste_Blagajnickih_Promena"),
                            .kolonaNaziva = S("Vbp_NAZIV"),
                            .izbor = S("F_Blagajna_Vp_Izbor"),
                            .izborId = S("Vbp_Id"),
                            .izborNaziv = S("Vbp_NAZIV"),
                            .brisiKadJePostavljena = true}}},
        .provere = {{S("Tup_Naziv"), S("Naziv niste uneli !")},
                    {S("Tup_Oznaka"), S("Oznaku niste uneli !")},
                    {S("Tup_Kolona_U_PK"), S("Kolonu u PK niste dobro uneli !"), true}},
        .ostaleKolone = {S("Tup_Blagajna"), S("Tup_Iskljuciti_Iz_Kartice"), S("Kom_Id")},
        .detalj = {.ime = S("F_Tip_Uplate_Det"),
                   .naslov = S(" Tip uplate"),
                   .naslovProvere = S("Tipovi uplata"),
                   .naslovSnimanja = S("Tipovi uplata"),
                   .zatvoriPosleDodavanja = false},
        .izbor = {.ime = S("F_Tip_Uplate_Izbor"),
                  .naslov = S(" Izbor tipa uplate"),
                  .id = S("Tup_Id"),
                  .naziv = S("Tup_NAZIV"),
                  .kolone = {{S("Tup_NAZIV"), S("Naziv"), 3000},
                             {S("Tup_Kolona_U_PK"), S("Kolona u PK"), 1200}},
                  .pretraga = S("Tup_NAZIV"),
                  .dodaj = S("Unos novog tipa"),
                  .izmeniDugme = S("cmdIzmeni"),
                  .izmeni = S("Izmena tipa")},
        .registar = {.ime = S("F_Tip_Uplate_Lista"),
                     .naslov = S("Tipovi uplata"),
                     .meni = S("mnuTip"),
                     .natpisMenija = S("Tip racuna.."),
                     .kolone = {{S("Tup_Naziv"), S("Naziv"), 3000},
                                {S("Tup_Oznaka"), S("Oznaka"), 1200},
                                {S("Tup_Kolona_U_PK"), S("Kolona u PK"), 1200},
                                {S("Vbp_Oznaka"), S("Blagajna"), 1200},
                                {S("Tup_Iskljuciti_Iz_Kartice"), S("Isklju~iti iz kartice"), 1800}},
                     .filteri = {S("Tup_Naziv"), S("TUp_OZNAKA")},
                     .tekstovi = {S("Tup_Oznaka")},
                     .skrivenFilter = S("Tup_Naziv"),
                     .naslovStampe = S("Tipovi uplata"),
                     .naslovBrisanja = S("Tipovi uplata")},
        .svoje = {S("s_Tipovi_Uplata_Lista"), S("s_Tipovi_Uplata_Vidi"), S("s_Tipovi_Uplata_Dodaj"),
                  S("s_Tipovi_Uplata_Izmeni"), S("F_Tip_Uplate_Det")},
    };
    // The same lifetime rule holds here as for the other lists: callers keep a reference or
    // pointer to the single static object and do not own it.
    return s;
}

}  // namespace zorel::placanja

#undef S
