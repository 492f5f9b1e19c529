/*
 * Declares two code lists as data: each function builds one Sifarnik that names the table, its
 * key, the fields with their captions and stored-procedure parameters, and the texts of the
 * dialogs and the register. Registruj hands both to sifarnici::registruj, and the same objects
 * serve clsValuta and the saving of interest rates in clsKamatneStope. A column, length or
 * parameter changed here therefore changes the screens and the saving calls together.
 */
#include "masterdata/valute/Sifarnici.h"

#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "data/RecordSet.h"
#include "masterdata/valute/F_Kamatne_Stope_Det.h"

namespace zorel::valute {

using sifarnici::Sifarnik;
using sifarnici::Tip;
using VrstaSifarnici = sifarnici::Vrsta;

// Needs a literal as its argument, since QStringLiteral builds the string data at compile time. It
// is defined after the includes and undefined at the end, so the one-letter name can't touch the
// headers.
#define S QStringLiteral

// Returns the one shared declaration of currencies. The order of .polja matters as well as its
// content: the fields carry the parameters @Sifra, @Naziv and @Oznaka with their lengths, and code
// that passes values by column has to use the .kolona spelling, for example Val_NAZIV and not
// Val_Naziv, because QVariantMap keys are case-sensitive. .kolonaUSemi gives the other spelling
// for the schema.
const Sifarnik& Valute() {
    // Built once, on the first call, and constant afterwards. Designated initialisers must follow
    // the order in which Sifarnik declares its members, so a new entry has to go in its declared
    // place or the file won't compile. The delete procedure is named under .svoje; Registruj calls
    // registrujProcedure after the declarations because the delete of a currency has its own rule.
    static const Sifarnik s{
        .tabela = S("Valute"),
        .kljuc = S("Val_Id"),
        .parametarKljuca = S("@ValId"),
        .prefiks = S("s_Valute"),
        .izvor = S("BUS.Valute"),
        .polja = {{.kolona = S("Val_Sifra"),
                   .natpis = S("Šifra:"),
                   .kontrola = S("txtSifra"),
                   .parametar = S("@Sifra"),
                   .duzina = 3},
                  {.kolona = S("Val_NAZIV"),
                   .natpis = S("Naziv:"),
                   .kontrola = S("txtNaziv"),
                   .parametar = S("@Naziv"),
                   .duzina = 50,
                   .vrsta = VrstaSifarnici::Naziv,
                   .kolonaUSemi = S("Val_Naziv")},
                  {.kolona = S("Val_Oznaka"),
                   .natpis = S("Oznaka:"),
                   .kontrola = S("txtOznaka"),
                   .parametar = S("@Oznaka"),
                   .duzina = 10}},
        // Checked against the empty text as typed.
        .provere =
            {{.kolona = S("Val_Sifra"), .poruka = S("[ifru niste uneli !"), .doslovno = true},
             {.kolona = S("Val_NAZIV"), .poruka = S("Naziv niste uneli !"), .doslovno = true},
             {.kolona = S("Val_Oznaka"), .poruka = S("Oznaku niste uneli !"), .doslovno = true}},
        .detalj = {.ime = S("F_Valute_Det"),
                   .naslov = S(" Valuta"),
                   .naslovProvere = S("Valute"),
                   .naslovSnimanja = S("Valute")},
        .izbor = {.ime = S("F_Valute_Izbor"),
                  .naslov = S(" Izbor valute"),
                  .id = S("Val_Id"),
                  .naziv = S("Val_NAZIV"),
                  .dodatno = {S("Val_Oznaka")},
                  .kolone = {{S("Val_NAZIV"), S("Naziv"), 3500}},
                  .pretraga = S("Val_NAZIV"),
                  .dodaj = S("Unos nove valute")},
        .registar = {.ime = S("F_Valute"),
                     .naslov = S("Valute"),
                     .meni = S("mnuValuta"),
                     .natpisMenija = S("Valuta.."),
                     .kolone = {{S("Val_Sifra"), S("[ifra"), 1000},
                                {S("Val_Naziv"), S("Naziv"), 3500},
                                {S("Val_Oznaka"), S("Oznaka"), 1200}},
                     .filteri = {S("Val_Sifra"), S("Val_Naziv"), S("Val_Oznaka")},
                     .tekstovi = {S("Val_Oznaka")},
                     .skrivenFilter = S("Val_Naziv"),
                     .sort = S("Val_Sifra"),
                     .naslovStampe = S("Valute"),
                     .naslovBrisanja = S("Valute")},
        .svoje = {S("s_Valute_Brisi")},
        .sema = {.generisi = true,
                 .indeksi = {{S("Valute_Sifra"), {S("Val_Sifra")}, true},
                             {S("Valute_Oznaka"), {S("Val_Oznaka")}}}},
    };
    // The reference stays valid until the program ends its statics, so callers may keep it and
    // must not delete it.
    return s;
}

// The rows of one owner (@ZokId: 0 the general rates of the register, else an interest
// calculation's own); the dialog has the date picker of its own class.
const Sifarnik& KamatneStope() {
    // The owner appears twice: .argumentiListe passes @ZokId 0 to the listing, which gives the
    // register the general rates, and .okviri makes Zok_Id a required value with "0" as its
    // default. Ks_Id comes second in .redosled so that two rates with the same date still have a
    // fixed order: ids 7 and 9, both from 1 March, list as 7, 9. The index on Zok_Id and Ks_Datum
    // matches reading one owner's rates by date.
    static const Sifarnik s{
        .tabela = S("Kamatne_Stope"),
        .kljuc = S("Ks_Id"),
        .parametarKljuca = S("@KsId"),
        .prefiks = S("s_Kamatne_Stope"),
        .izvor = S("BUS.Kamatne_Stope"),
        .polja = {{.kolona = S("Ks_Red_Br"),
                   .natpis = S("Rbr:"),
                   .kontrola = S("txtRbr"),
                   .parametar = S("@RedBr"),
                   .duzina = 10,
                   .vrsta = VrstaSifarnici::Broj,
                   .tip = Tip::Ceo},
                  {.kolona = S("Ks_Datum"),
                   .natpis = S("Važi od:"),
                   .kontrola = S("txtDatum"),
                   .parametar = S("@Datum"),
                   .duzina = 10,
                   .tip = Tip::Datum},
                  {.kolona = S("Ks_Stopa"),
                   .natpis = S("Stopa:"),
                   .kontrola = S("txtStopa"),
                   .parametar = S("@Stopa"),
                   .duzina = 20,
                   .vrsta = VrstaSifarnici::Broj,
                   .tip = Tip::Realan}},
        .argumentiListe = {parametri::ceo("@ZokId", 0)},
        .detalj = {.ime = S("F_Kamatne_Stope_Det"),
                   .naslov = S(" Kamatna stopa"),
                   .naslovProvere = S("Kamatna stopa"),
                   .naslovSnimanja = S("Kamatna stopa"),
                   .napravi = [] { return new F_Kamatne_Stope_Det; }},
        .registar = {.ime = S("F_Kamatne_Stope_List"),
                     .naslov = S("Kamatne stope"),
                     .meni = S("mnuStope"),
                     .natpisMenija = S("Stope.."),
                     .kolone = {{S("Ks_Red_Br"), S("Rbr"), 800},
                                {S("Ks_Datum"), S("Važi od"), 1500},
                                {S("Ks_Stopa"), S("Stopa"), 1200}},
                     .filteri = {S("Ks_Stopa"), S("Ks_Red_Br"), S("Ks_Datum")},
                     .sort = S("Ks_Datum"),
                     .naslovBrisanja = S("Kamatne_Stope"),
                     .vidiUMeniju = true,
                     .sortPosleDodavanja = S("Ks_Red_Br"),
                     .naZadnji = true,
                     .udeliKolona = false,
                     .izvoz = false},
        .okviri = {{.kolona = S("Zok_Id"),
                    .parametar = S("@ZokId"),
                    .obavezno = true,
                    .podrazumevano = S("0")}},
        .redosled = S("Ks_Datum, Ks_Id"),
        .sema = {.generisi = true,
                 .indeksi = {{S("Kamatne_Stope_Zok"), {S("Zok_Id"), S("Ks_Datum")}}}},
        .izmenaBezReda = S("Zapis ne postoji."),
    };
    // KamatnaStopa::vrednosti fills its map with the columns declared here, so a renamed column
    // has to be renamed there too.
    return s;
}

#undef S

}  // namespace zorel::valute
