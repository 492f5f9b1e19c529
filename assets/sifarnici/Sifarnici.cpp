/*
 * Describes six code lists as constants that hold the table, key, fields, checks, dialog and
 * register, and for some lists the SQL behind named procedures. Small builders make the field
 * descriptions that several lists share. Column names link the parts, so a renamed column has to
 * change in the fields, checks, grid columns, parameter orders and queries together. Three
 * functions describe choosers that read their rows through a procedure or a data class. Nothing
 * registers itself here: registrujSifarnike passes the constants on, then calls registrujProcedure
 * and registers the choosers.
 */
#include "assets/sifarnici/Sifarnici.h"

#include "assets/sifarnici/F_Amortizacione_Grupe_Det.h"
#include "assets/sifarnici/clsAmortizacioneGrupe.h"

#include "core/Parametri.h"
#include "core/PoziviClana.h"
#include "core/modStandardneFunkcije.h"
#include "data/DBAccess.h"
#include "data/KatalogProcedura.h"

namespace zorel::assets {

using sifarnici::Provera;
using sifarnici::Tip;
using sifarnici::Vrsta;

// QStringLiteral accepts only a literal, so text that arrives as a const char* goes through
// QLatin1String or fromUtf8 instead. The macro is removed at the end of the namespace, because
// such a short name would replace every later S in the same translation unit.
#define S QStringLiteral

namespace {

// Builds a yes/no field. The caption alone is decoded as UTF-8, since captions such as "Smanjuje
// količinu:" hold letters outside ASCII: č is two bytes there, and QLatin1String would turn it
// into two wrong characters. The column, control and parameter names are plain ASCII, where both
// readings agree. No proposal is set, so a list that wants a preset value adds it to the returned
// field.
sifarnici::Polje potvrdaOS(const char* kolona, const char* natpis, const char* kontrola,
                           const char* parametar) {
    // Designated initialisers have to follow the order in which Polje declares its members; a new
    // entry put in the wrong place does not compile.
    return {.kolona = QLatin1String(kolona),
            .natpis = QString::fromUtf8(natpis),
            .kontrola = QLatin1String(kontrola),
            .parametar = QLatin1String(parametar),
            .vrsta = Vrsta::Potvrda};
}

// Builds the code field. The control and the parameter have fixed names, so a list can hold only
// one such field. The proposal comes in as a function and is stored without being called; an empty
// one, as the accounting groups pass, means that no code is proposed.
sifarnici::Polje sifraOS(const char* kolona, int duzina, std::function<QString()> predlog) {
    return {.kolona = QLatin1String(kolona),
            .natpis = S("Šifra:"),
            .kontrola = S("txtSifra"),
            .parametar = S("@Sifra"),
            .duzina = duzina,
            .predlog = std::move(predlog)};
}

// An ordinal proposed as the highest in use plus one (of the active firm where the table has
// one).
sifarnici::Polje redniBrojOS(const char* tabela, const char* kolona, const char* kontrola) {
    // The lambda below keeps its own copies of the names and does not depend on the pointers
    // passed in. The number is worked out when predlog is called, not when the list is declared,
    // so it reflects the table at that moment: with 7 as the highest ordinal the proposal is the
    // text "8". A number of nine digits, at most 999999999, still fits a 32-bit int.
    const QString t = QLatin1String(tabela), k = QLatin1String(kolona);
    return {
        .kolona = k,
        .natpis = S("Redni broj:"),
        .kontrola = QLatin1String(kontrola),
        .parametar = S("@RedBr"),
        .duzina = 9,
        .vrsta = Vrsta::Broj,
        .tip = Tip::Ceo,
        .predlog = [t, k] { return QString::number(modStandardneFunkcije::DajSledeciBroj(t, k)); }};
}

// Builds the rate field, whose column and parameter differ between the accounting and the tax
// groups. The control name must stay txtStopa: F_Amortizacione_Grupe_Det::Procitaj looks the edit
// up by that name and silently leaves the rate unformatted when it finds none. Unlike the ordinal,
// the field does not ask for Tip::Ceo, as rates can have decimals.
sifarnici::Polje stopaOS(const char* kolona, const char* parametar) {
    return {.kolona = QLatin1String(kolona),
            .natpis = S("Stopa amortizacije:"),
            .kontrola = S("txtStopa"),
            .parametar = QLatin1String(parametar),
            .duzina = 20,
            .vrsta = Vrsta::Broj};
}

// The depreciation kind, chosen through its chooser; cancelling keeps the kind.
sifarnici::Polje vrstaAmortizacije() {
    // Both kinds of group use this field. izborId and izborNaziv name results of
    // F_Vrste_Amortizacija_Izbor, so they must match the rezultati of that chooser further down.
    // The list queries likewise deliver the name as Va_Naziv, which the registers show as a
    // column.
    return {.kolona = S("Va_Id"),
            .natpis = S("Vrsta amortizacije:"),
            .kontrola = S("Vrsta"),
            .parametar = S("@VaId"),
            .vrsta = Vrsta::Veza,
            .veza = {.tabela = S("Vrste_Amortizacija"),
                     .kolonaNaziva = S("Va_Naziv"),
                     .izbor = S("F_Vrste_Amortizacija_Izbor"),
                     .izborId = S("Va_Id"),
                     .izborNaziv = S("Va_Naziv")}};
}

// An account of the chart; a click on a set one clears it. The list and the view deliver the
// caption as number, a blank and name (`prikaz`).
sifarnici::Polje kontoGrupe(const char* kolona, const char* natpis, const char* kontrola,
                            const char* parametar, const char* prikaz) {
    // Used twice in one list, for the account and for its correction account. Both point at Kon_Id
    // of Konta, while the column of the second is Kon_Id_Ispravke, so the key is named separately.
    // The caption column is no column of Konta but an alias made in kGrupe, and each field needs
    // its own. The control name matters too: "Konto" and "Ispravka" are the endings by which
    // F_Amortizacione_Grupe_Det looks for its buttons and labels.
    return {.kolona = QLatin1String(kolona),
            .natpis = QLatin1String(natpis),
            .kontrola = QLatin1String(kontrola),
            .parametar = QLatin1String(parametar),
            .vrsta = Vrsta::Veza,
            .veza = {.tabela = S("Konta"),
                     .kljuc = S("Kon_Id"),
                     .kolonaNaziva = QLatin1String(prikaz),
                     .izbor = S("F_Konta_Izbor"),
                     .izborId = S("Kon_Id"),
                     .izborNaziv = S("Kon_Naziv"),
                     .brisiKadJePostavljena = true}};
}

// Uses one text for both the check title and the save title. Without the last argument napravi is
// an empty std::function, which tests as false; the two group lists pass a factory because they
// need the derived dialog. The locations fill their description by hand, since they also set
// zatvoriPosleDodavanja.
sifarnici::OpisDetalja detaljOS(const char* ime, const char* naslov, const char* poruke,
                                std::function<F_Sifarnik_Det*()> napravi = {}) {
    return {.ime = QLatin1String(ime),
            .naslov = QLatin1String(naslov),
            .naslovProvere = QLatin1String(poruke),
            .naslovSnimanja = QLatin1String(poruke),
            .napravi = std::move(napravi)};
}

// Shared by the list and the view of the accounting groups, so both deliver the same columns. The
// left joins keep a group without a kind or an account, and Konta is joined twice, once for each
// account. COALESCE is needed because joining NULL to a text with || gives NULL: account 0230
// without a name shows as "0230 ", and a group with no account shows a single blank. The text ends
// in a blank so that a WHERE or ORDER BY can follow it directly.
const char* kGrupe =
    "SELECT g.Amgr_Id, g.Amgr_Sifra, g.Amgr_Naziv, g.Amgr_Stopa_Amortizacije, "
    "g.Va_Id, v.Va_Naziv, g.Kon_Id, k.Kon_Konto, "
    "k.Kon_Naziv, g.Kon_Id_Ispravke, i.Kon_Konto AS Kon_Konto_Ispravke, "
    "i.Kon_Naziv AS Kon_Naziv_Ispravke, "
    "COALESCE(k.Kon_Konto, '') || ' ' || COALESCE(k.Kon_Naziv, '') AS Kon_Prikaz, "
    "COALESCE(i.Kon_Konto, '') || ' ' || COALESCE(i.Kon_Naziv, '') AS Kon_Prikaz_Ispravke "
    "FROM Amortizacione_Grupe g LEFT JOIN Vrste_Amortizacija v ON v.Va_Id = g.Va_Id "
    "LEFT JOIN Konta k ON k.Kon_Id = g.Kon_Id LEFT JOIN Konta i ON i.Kon_Id = g.Kon_Id_Ispravke ";

const char* kKategorije =
    "SELECT Kaos_Id, Kaos_Sifra, Kaos_Naziv, Kaos_Amortizacija, Kaos_Revalorizacija, "
    "Kaos_Naziv AS Kos_NAZIV FROM Kategorije_OS ";

// Status_OS is joined twice, as i for the status a change starts from and as p for the one it
// leads to. With left joins a change whose status row is gone still appears, with a NULL name.
const char* kPromene =
    "SELECT m.Mps_Id, m.Taos_Id, m.Stos_Id_Izvor, m.Stos_Id_Ponor, i.Stos_Naziv AS Naziv_Izvora, "
    "p.Stos_Naziv AS Naziv_Ponora FROM Moguce_Promene_Statusa m "
    "LEFT JOIN Status_OS i ON i.Stos_Id = m.Stos_Id_Izvor "
    "LEFT JOIN Status_OS p ON p.Stos_Id = m.Stos_Id_Ponor ";

}  // namespace

// Passed to sifraOS as a function, so neither the search nor the message happens while the
// constants are being built, only when a code is proposed.
QString sledecaSifraKategorije() {
    // sledecaSifra returns a function, and the trailing parentheses call it at once. An empty
    // result counts as no free code: the user is told, and the empty text is still returned, so
    // the proposal stays blank. The status list hands the same kind of function on directly and
    // therefore shows no message of its own.
    const QString sifra = sifarnici::sledecaSifra(S("Kategorije_OS"), S("Kaos_Sifra"), 2, 2)();
    if (sifra.isEmpty()) modOpsti::PrikaziGresku(S("Kategorije OS"), S("Sve {ifre su zauzete !"));
    return sifra;
}

// This and the other lists are built at program start, in the order of the file, so a static
// initialiser in another source file must not rely on them. The view procedure is named in svoje
// and gets its handler under procedure; the two entries belong together and must keep the same
// spelling.
const sifarnici::Sifarnik kKategorijeOS{
    .tabela = S("Kategorije_OS"),
    .kljuc = S("Kaos_Id"),
    .parametarKljuca = S("@KaosId"),
    .prefiks = S("s_Kategorije_OS"),
    .izvor = S("DAL.Kategorije_OS"),
    .polja = {sifraOS("Kaos_Sifra", 2, sledecaSifraKategorije),
              sifarnici::poljeNaziva(S("Kaos_Naziv"), 70),
              potvrdaOS("Kaos_Amortizacija", "Amortizacija:", "chkAmortizacija", "@Amortizacija"),
              potvrdaOS("Kaos_Revalorizacija", "Revalorizacija:", "chkRevalorizacija",
                        "@Revalorizacija")},
    .provere = {{S("Kaos_Sifra"), S("[ifru niste uneli !")},
                {S("Kaos_Naziv"), S("Naziv niste uneli !")}},
    .detalj = detaljOS("F_Kategorije_OS_Det", " Kategorija OS-a", "Kategorije OS"),
    .izbor = {.ime = S("F_Kategorije_OS_Izbor"),
              .naslov = S(" Izbor kategorija OS-a"),
              .id = S("Kaos_Id"),
              .naziv = S("Kaos_Naziv"),
              .kolone = {{S("Kaos_Naziv"), S("Naziv"), 4000}},
              .pretraga = S("Kaos_Naziv")},
    .registar = {.ime = S("F_Kategorije_OS_List"),
                 .naslov = S("Kategorije OS-a"),
                 .meni = S("mnuKategorije"),
                 .natpisMenija = S("Kategorije OS.."),
                 .kolone = {{S("Kaos_Sifra"), S("[ifra"), 800},
                            {S("Kaos_Naziv"), S("Naziv "), 4000},
                            {S("Kaos_Amortizacija"), S("Amortizacija"), 1200},
                            {S("Kaos_Revalorizacija"), S("Revalorizacija"), 1200}},
                 .filteri = {S("Kaos_Sifra"), S("Kaos_Naziv")},
                 .tekstovi = {S("Kaos_Sifra")},
                 .skrivenFilter = S("Kaos_Naziv"),
                 .naslovStampe = S("Kategorije osnovnih sredstava"),
                 .naslovBrisanja = S("Kategorije OS-a"),
                 .vidiUMeniju = true},
    // The view carries the name a second time as the asset screens read it.
    .svoje = {S("s_Kategorije_OS_Vidi")},
    .redosled = S("Kaos_Sifra, Kaos_Id"),
    .sema = {.generisi = true},
    .procedure = {{S("s_Kategorije_OS_Vidi"),
                   [](PozivProcedure& p) {
                       // The id is bound as a parameter and not pasted into the text. Kaos_Id is
                       // the key, so the set holds one row, or none for an unknown id.
                       p.vratiSkup(p.upit(QLatin1String(kKategorije) + S("WHERE Kaos_Id = :id"),
                                          {{S("id"), p.pInt(S("@KaosId"))}}));
                   }}},
};

// Relies on the declaration alone: it has no entry in svoje and no handler of its own. The code
// comes first in redosled and the id second, so rows with equal codes keep a fixed order.
const sifarnici::Sifarnik kStatusOS{
    .tabela = S("Status_OS"),
    .kljuc = S("Stos_Id"),
    .parametarKljuca = S("@StosId"),
    .prefiks = S("s_Status_OS"),
    .izvor = S("DAL.Status_OS"),
    .polja = {sifraOS("Stos_Sifra", 2,
                      sifarnici::sledecaSifra(S("Status_OS"), S("Stos_Sifra"), 1, 2)),
              sifarnici::poljeNaziva(S("Stos_Naziv"), 70),
              [] {
                  // A lambda called on the spot, because the field needs a statement after
                  // potvrdaOS has made it. It gives this flag the proposal "1"; the other three
                  // flags of a status get none.
                  sifarnici::Polje p = potvrdaOS(
                      "Stos_Amortizacija", "Amortizacija:", "chkAmortizacija", "@Amortizacija");
                  p.predlog = [] { return S("1"); };
                  return p;
              }(),
              potvrdaOS("Stos_Revalorizacija", "Revalorizacija:", "chkRevalorizacija",
                        "@Revalorizacija"),
              potvrdaOS("Stos_Aktivno", "Aktivno OS:", "chkAktivno", "@Aktivno"),
              potvrdaOS("Stos_Popis", "Ulazi u popis:", "chkPopis", "@Popis")},
    .provere = {{S("Stos_Sifra"), S("[ifru niste uneli !")},
                {S("Stos_Naziv"), S("Naziv niste uneli !")}},
    .detalj = detaljOS("F_Status_OS_Det", " Status osnovnog sredstva", "Status osnovnog sredstva"),
    .izbor = {.ime = S("F_Status_OS_Izbor"),
              .naslov = S(" Izbor statusa OS-a"),
              .id = S("Stos_Id"),
              .naziv = S("Stos_Naziv"),
              .kolone = {{S("Stos_Sifra"), S("[ifra"), 800}, {S("Stos_Naziv"), S("Naziv"), 4000}},
              .pretraga = S("Stos_Naziv")},
    .registar = {.ime = S("F_Status_OS_List"),
                 .naslov = S("Status osnovnog sredstva"),
                 .meni = S("mnuStatus"),
                 .natpisMenija = S("Status.."),
                 .kolone = {{S("Stos_Sifra"), S("[ifra"), 800},
                            {S("Stos_Naziv"), S("Naziv"), 4000},
                            {S("Stos_Amortizacija"), S("Amortizacija"), 1200},
                            {S("Stos_Revalorizacija"), S("Revalorizacija"), 1200},
                            {S("Stos_Aktivno"), S("Aktivno"), 900},
                            {S("Stos_Popis"), S("Popis"), 900}},
                 .filteri = {S("Stos_Sifra"), S("Stos_Naziv")},
                 .tekstovi = {S("Stos_Sifra"), S("Stos_Naziv")},
                 .skrivenFilter = S("Stos_Naziv"),
                 .naslovStampe = S("Statusi osnovnih sredstava"),
                 .naslovExcela = S("Statusi OS-a"),
                 .naslovBrisanja = S("Status"),
                 .vidiUMeniju = true,
                 .udeliKolona = false},
    .redosled = S("Stos_Sifra, Stos_Id"),
    .sema = {.generisi = true},
};

// The firm column Kom_Id is not among the fields but under okviri, marked as required and bound to
// the active firm, and it has an index of its own. The ordinal has two checks with different
// messages, first for a missing value and then for one that is not a whole number. The proposed
// ordinal comes from redniBrojOS and can be overwritten, so both checks are still needed.
const sifarnici::Sifarnik kLokacijeOS{
    .tabela = S("Lokacije_OS"),
    .kljuc = S("Los_Id"),
    .parametarKljuca = S("@LosId"),
    .prefiks = S("s_Lokacije_OS"),
    .izvor = S("BUS.Lokacije_OS"),
    .polja = {redniBrojOS("Lokacije_OS", "Los_Red_Br", "txtRbr"),
              sifarnici::poljeNaziva(S("Los_NAZIV"), 100)},
    .provere = {{S("Los_NAZIV"), S("Obavezan naziv")},
                {S("Los_Red_Br"), S("Obavezan redni broj")},
                Provera{
                    .kolona = S("Los_Red_Br"), .poruka = S("Neispravan redni broj"), .ceo = true}},
    .detalj = {.ime = S("F_Lokacije_OS_Det"),
               .naslov = S(" Lokacija osnovnog sredstva"),
               .naslovProvere = S("Lokacija"),
               .naslovSnimanja = S("Lokacija"),
               .zatvoriPosleDodavanja = true},
    .izbor = {.ime = S("F_Lokacije_OS_Izbor"),
              .naslov = S(" Izbor lokacije osnovnog sredstva"),
              .id = S("Los_Id"),
              .naziv = S("Los_NAZIV"),
              .kolone = {{S("Los_Red_Br"), S("Rbr"), 700}, {S("Los_NAZIV"), S("Naziv"), 4000}},
              .pretraga = S("Los_NAZIV")},
    .registar = {.ime = S("F_Lokacije_OS_List"),
                 .naslov = S("Lokacije_OS"),
                 .meni = S("mnuLokacije"),
                 .natpisMenija = S("Lokacije.."),
                 .kolone = {{S("Los_Red_Br"), S("Rbr"), 800}, {S("Los_NAZIV"), S("Naziv"), 4000}},
                 .filteri = {S("Los_NAZIV")},
                 .skrivenFilter = S("Los_NAZIV"),
                 .naslovStampe = S("Lokacije_OS"),
                 .naslovExcela = S("Lokacije osnovnih sredstava"),
                 .naslovBrisanja = S("Lokacija"),
                 .posleDodavanjaNadji = true,
                 .meniOkvira = true},
    .okviri = {{.kolona = S("Kom_Id"),
                .parametar = S("@KomId"),
                .tabela = S("Komitenti"),
                .obavezno = true,
                .aktivnaFirma = true,
                .stalan = true}},
    .redosled = S("Los_Red_Br, Los_Id"),
    .sema = {.generisi = true, .indeksi = {{S("IX_Lokacije_OS_Kom"), {S("Kom_Id")}}}},
};

// The parameters go in the order of redParametara, not in that of the fields: kind and accounts
// first, then code, name and rate. The same order stands again under sema, and a new column
// belongs in both. No redosled is given, because the list procedure sorts for itself. The dialog
// factory names this constant inside its own initialiser, which is allowed since its body runs
// only when the factory is called; calling it while the constant is still being built would hand
// over an unfinished list.
const sifarnici::Sifarnik kAmortizacioneGrupe{
    .tabela = S("Amortizacione_Grupe"),
    .kljuc = S("Amgr_Id"),
    .parametarKljuca = S("@AmgrId"),
    .prefiks = S("s_Amortizacione_Grupe"),
    .izvor = S("Amortizacione_Grupe"),
    .polja = {sifraOS("Amgr_Sifra", 20, {}), sifarnici::poljeNaziva(S("Amgr_Naziv"), 70),
              stopaOS("Amgr_Stopa_Amortizacije", "@StopaAmortizacije"), vrstaAmortizacije(),
              kontoGrupe("Kon_Id", "Konto:", "Konto", "@KonId", "Kon_Prikaz"),
              kontoGrupe("Kon_Id_Ispravke", "Ispravka:", "Ispravka", "@KonIdIspravke",
                         "Kon_Prikaz_Ispravke")},
    .provere = {{S("Amgr_Sifra"), S("[ifru niste uneli !")},
                {S("Amgr_Naziv"), S("Naziv niste uneli !")},
                {S("Amgr_Stopa_Amortizacije"), S("Stopu niste dobro uneli !"), true}},
    .redParametara = {S("Va_Id"), S("Kon_Id"), S("Kon_Id_Ispravke"), S("Amgr_Sifra"),
                      S("Amgr_Naziv"), S("Amgr_Stopa_Amortizacije")},
    .detalj = detaljOS("F_Amortizacione_Grupe_Det", "  Amortizaciona grupa", "Amortizacione grupe",
                       [] { return new F_Amortizacione_Grupe_Det(kAmortizacioneGrupe); }),
    .registar = {.ime = S("F_Amortizacione_Grupe_List"),
                 .naslov = S("Amortizacione grupe"),
                 .meni = S("mnuGrupe"),
                 .natpisMenija = S("Amortizacione grupe.."),
                 .kolone = {{S("Amgr_Sifra"), S("[ifra"), 1000},
                            {S("Amgr_Naziv"), S("Naziv"), 3500},
                            {S("Kon_Konto"), S("Konto"), 1000},
                            {S("Kon_Konto_Ispravke"), S("Konto ispravke"), 1200},
                            {.polje = S("Amgr_Stopa_Amortizacije"),
                             .naslov = S("Stopa amortizacije"),
                             .sirina = 1300,
                             .format = S("##,##0.00")},
                            {S("Va_Naziv"), S("Vrsta amortizacije"), 2000}},
                 .filteri = {S("Amgr_Sifra"), S("Amgr_Naziv"), S("Kon_Konto"),
                             S("Kon_Konto_Ispravke")},
                 .tekstovi = {S("Amgr_Sifra"), S("Kon_Konto"), S("Kon_Konto_Ispravke"),
                              S("Va_Naziv")},
                 .skrivenFilter = S("Amgr_Naziv"),
                 .naslovStampe = S("Amortizacione grupe"),
                 .naslovBrisanja = S("Amortizacione grupe"),
                 .vidiUMeniju = true},
    .svoje = {S("s_Amortizacione_Grupe_Lista"), S("s_Amortizacione_Grupe_Vidi"),
              S("F_Amortizacione_Grupe_List")},
    .sema = {.generisi = true,
             .red = {S("Va_Id"), S("Kon_Id"), S("Kon_Id_Ispravke"), S("Amgr_Sifra"),
                     S("Amgr_Naziv"), S("Amgr_Stopa_Amortizacije")}},
    .procedure = {{S("s_Amortizacione_Grupe_Lista"),
                   [](PozivProcedure& p) {
                       // The id breaks ties between equal codes, so the order does not vary from
                       // one reading to the next. Codes are text and sort as such: "10" comes
                       // before "9".
                       p.vratiSkup(p.upit(
                           QLatin1String(kGrupe) + S("ORDER BY g.Amgr_Sifra, g.Amgr_Id"), {}));
                   }},
                  {S("s_Amortizacione_Grupe_Vidi"),
                   [](PozivProcedure& p) {
                       // Takes the same columns as the list, so the caption aliases that the two
                       // account fields ask for are there when a single group is loaded.
                       p.vratiSkup(p.upit(QLatin1String(kGrupe) + S("WHERE g.Amgr_Id = :id"),
                                          {{S("id"), p.pInt(S("@AmgrId"))}}));
                   }},
                  {S("s_Amortizacione_Grupe_Izmeni_Sifru"),
                   [](PozivProcedure& p) {
                       // Writes the code alone and leaves the name, rate, kind and accounts
                       // untouched. The text is cut to 20 characters, the length declared for the
                       // field. An id that no row has changes nothing and is no error in SQL.
                       p.izvrsi(S("UPDATE Amortizacione_Grupe SET Amgr_Sifra = :s "
                                  "WHERE Amgr_Id = :id"),
                                {{S("s"), p.pText(S("@Sifra")).left(20)},
                                 {S("id"), p.pInt(S("@AmgrId"))}});
                   }},
                  // The group of a code, the lowest id that has it; 0 when none does.
                  {S("s_Amortizacione_Grupe_Nadji_Po_Sifri"),
                   [](PozivProcedure& p) {
                       // The search text is cut to the same 20 characters as on writing, so an
                       // overlong code is compared in the form in which it was stored. Codes may
                       // repeat: if groups 4 and 9 both have "A1", the result is 4.
                       const QVariant id = p.skalar(
                           S("SELECT MIN(Amgr_Id) FROM Amortizacione_Grupe WHERE Amgr_Sifra = :s"),
                           {{S("s"), p.pText(S("@Sifra")).left(20)}});
                       // MIN over no rows still yields one row, holding NULL. It is turned into 0
                       // here, so the caller gets a number in either case.
                       p.postaviIzlaz(id.isNull() ? QVariant(0) : id);
                   }}},
};

// Has no accounts and an ordinal in place of a code, and it leaves its list and view to the
// declaration, so redosled gives the sorting here. It opens the same dialog class as the
// accounting groups but passes its own constant; the constructor then finds no account buttons to
// rewire, while the rate is formatted in the same way. The order in redParametara is repeated
// under sema and both must be kept in step.
const sifarnici::Sifarnik kAmortizacionePoreskeGrupe{
    .tabela = S("Amortizacione_Poreske_Grupe"),
    .kljuc = S("Ampgr_Id"),
    .parametarKljuca = S("@AmpgrId"),
    .prefiks = S("s_Amortizacione_poreske_grupe"),
    .izvor = S("BUS.Amortizacione_poreske_grupe"),
    .polja = {redniBrojOS("Amortizacione_Poreske_Grupe", "Ampgr_Red_Br", "txtRedBr"),
              sifarnici::poljeNaziva(S("Ampgr_Naziv"), 100), stopaOS("Ampgr_Stopa", "@Stopa"),
              vrstaAmortizacije()},
    .provere = {{S("Ampgr_Red_Br"), S("Redni broj niste uneli !")},
                Provera{.kolona = S("Ampgr_Red_Br"),
                        .poruka = S("Redni broj niste dobro uneli !"),
                        .ceo = true},
                {S("Ampgr_Naziv"), S("Naziv niste uneli !")},
                {S("Ampgr_Stopa"), S("Stopu niste dobro uneli !"), true}},
    .redParametara = {S("Va_Id"), S("Ampgr_Red_Br"), S("Ampgr_Naziv"), S("Ampgr_Stopa")},
    .detalj = detaljOS("F_Amortizacione_Poreske_Grupe_Det", "  Amortizaciona grupa",
                       "Amortizacione poreske grupe",
                       [] { return new F_Amortizacione_Grupe_Det(kAmortizacionePoreskeGrupe); }),
    .registar = {.ime = S("F_Amortizacione_Poreske_Grupe_List"),
                 .naslov = S("Amortizacione poreske grupe"),
                 .meni = S("mnuGrupe"),
                 .natpisMenija = S("Amortizacione poreske grupe.."),
                 .kolone = {{S("Ampgr_Red_Br"), S("Red br"), 800},
                            {S("Ampgr_Naziv"), S("Naziv"), 4000},
                            {.polje = S("Ampgr_Stopa"),
                             .naslov = S("Stopa amortizacije"),
                             .sirina = 1300,
                             .format = S("##,##0.00")},
                            {S("Va_Naziv"), S("Vrsta amortizacije"), 2000}},
                 .filteri = {S("Ampgr_Naziv")},
                 .tekstovi = {S("Va_Naziv")},
                 .skrivenFilter = S("Ampgr_Naziv"),
                 .naslovStampe = S("Amortizacione poreske grupe"),
                 .naslovBrisanja = S("Amortizacione poreske grupe"),
                 .vidiUMeniju = true},
    .redosled = S("Ampgr_Red_Br, Ampgr_Id"),
    .sema = {.generisi = true,
             .red = {S("Va_Id"), S("Ampgr_Red_Br"), S("Ampgr_Naziv"), S("Ampgr_Stopa")}},
};

// The list and the dialog named in svoje are registered by name in registrujSifarnike. The flag
// columns are also grid columns here, and five of them are results of F_Aktivnosti_OS_Tip_Izbor,
// so a renamed flag must change in all these places. The handlers at the end serve a second table,
// Moguce_Promene_Statusa, whose rows belong to a type through Taos_Id and name the status changes
// set for it.
const sifarnici::Sifarnik kTipoviAktivnostiOS{
    .tabela = S("Tipovi_Aktivnosti_OS"),
    .kljuc = S("Taos_Id"),
    .parametarKljuca = S("@TaosId"),
    .prefiks = S("s_Tipovi_Aktivnosti_OS"),
    .izvor = S("BUS.Tipovi aktivnosti"),
    .polja = {sifarnici::poljeNaziva(S("Taos_Naziv"), 70),
              potvrdaOS("Taos_Smanjuje_Kolicinu", "Smanjuje količinu:", "chkSmanjujeKolicinu",
                        "@SmanjujeKolicinu"),
              potvrdaOS("Taos_Povecava_Kolicinu", "Povećava količinu:", "chkPovecavaKolicinu",
                        "@PovecavaKolicinu"),
              potvrdaOS("Taos_Nabavna_Vrednost", "Povećava/smanjuje nabavnu vrednost:",
                        "chkNabavnaVrednost", "@NabavnaVrednost"),
              potvrdaOS("Taos_Otpisana_Vrednost", "Povećava/smanjuje otpisanu vrednost:",
                        "chkOtpisanaVrednost", "@OtpisanaVrednost"),
              potvrdaOS("Taos_Trenutna_Vrednost", "Povećava/smanjuje trenutnu vrednost:",
                        "chkTrenutnaVrednost", "@TrenutnaVrednost"),
              potvrdaOS("Taos_Amortizacija",
                        "Pre izvršenja ove aktivnosti treba izvršiti amortizaciju pojedinačnog "
                        "osnovnog sredstva:",
                        "chkAmortizacija", "@Amortizacija"),
              potvrdaOS("Taos_Poreski", "Utiče na poreski obračun:", "chkPoreski", "@Poreski")},
    .provere = {{S("Taos_Naziv"), S("Naziv niste uneli !")}},
    .detalj = detaljOS("F_Aktivnosti_OS_Tip_Det", "Tip aktivnosti", "Tip aktivnosti"),
    .registar = {.ime = S("F_Aktivnosti_OS_Tip_List"),
                 .naslov = S("Tipovi aktivnosti"),
                 .meni = S("mnuTip"),
                 .natpisMenija = S("Tip aktivnosti.."),
                 .kolone = {{S("Taos_Naziv"), S("Naziv"), 3000},
                            {S("Taos_Smanjuje_Kolicinu"), S("Smanjuje kol."), 900},
                            {S("Taos_Povecava_Kolicinu"), S("Pove}ava kol."), 900},
                            {S("Taos_Nabavna_Vrednost"), S("Nabavna vr."), 900},
                            {S("Taos_Otpisana_Vrednost"), S("Otpisana vr."), 900},
                            {S("Taos_Trenutna_Vrednost"), S("Trenutna vr."), 900},
                            {S("Taos_Amortizacija"), S("Amortizacija"), 900},
                            {S("Taos_Poreski"), S("Poreski"), 900}},
                 .filteri = {S("Taos_Naziv")},
                 .skrivenFilter = S("Taos_Naziv"),
                 .naslovStampe = S("Tipovi aktivnosti"),
                 .naslovBrisanja = S("Tipovi aktivnosti"),
                 .meniOkvira = true},
    .svoje = {S("F_Aktivnosti_OS_Tip_Det"), S("F_Aktivnosti_OS_Tip_List")},
    .redosled = S("Taos_Naziv, Taos_Id"),
    .sema = {.generisi = true},
    .procedure =
        {{S("s_Moguce_Promene_Statusa_Lista"),
          [](PozivProcedure& p) {
              // Gives the changes of one type only, in the order of their ids; a type without
              // changes yields an empty set.
              p.vratiSkup(
                  p.upit(QLatin1String(kPromene) + S("WHERE m.Taos_Id = :t ORDER BY m.Mps_Id"),
                         {{S("t"), p.pInt(S("@TaosId"))}}));
          }},
         {S("s_Moguce_Promene_Statusa_Dodaj"),
          [](PozivProcedure& p) {
              // RETURNING hands back the new Mps_Id from the insert itself. A separate query for
              // the highest id could pick up a row that another user added in between.
              p.postaviIzlaz(p.skalar(
                  S("INSERT INTO Moguce_Promene_Statusa (Taos_Id, Stos_Id_Izvor, Stos_Id_Ponor) "
                    "VALUES (:t, :i, :p) RETURNING Mps_Id"),
                  {{S("t"), p.pInt(S("@TaosId"))},
                   {S("i"), p.pInt(S("@StosIdIzvor"))},
                   {S("p"), p.pInt(S("@StosIdPonor"))}}));
          }},
         {S("s_Moguce_Promene_Statusa_Brisi"),
          [](PozivProcedure& p) {
              // Deletes by the id of the change, not of the type, so the other changes of the same
              // type stay. An id that is already gone deletes nothing.
              p.izvrsi(S("DELETE FROM Moguce_Promene_Statusa WHERE Mps_Id = :m"),
                       {{S("m"), p.pInt(S("@MpsId"))}});
          }}},
};

// Describes the chooser of accounting groups, which kAmortizacioneGrupe does not declare itself. A
// result has a name for the caller and may name another column as its source: Amgr_Stopa is read
// from Amgr_Stopa_Amortizacije, while the others bear the name of their column. Callers depend on
// the first name, the query on the second.
IzborOkvir::Opis F_Amortizacione_Grupe_Izbor() {
    using V = IzborOkvir::Vrsta;
    return {.ime = S("F_Amortizacione_Grupe_Izbor"),
            .naslov = S(" Izbor amortizacione grupe"),
            .kolone = {{S("Amgr_Sifra"), S("[ifra"), 1000},
                       {S("Amgr_Naziv"), S("Naziv"), 3500},
                       {.polje = S("Amgr_Stopa_Amortizacije"),
                        .naslov = S("Stopa"),
                        .sirina = 900,
                        .format = S("##,##0.00")}},
            .pretrage = {{"txtSifra", S("Amgr_Sifra"), false, 20, 1},
                         {"txtNaziv", S("Amgr_Naziv"), false, 0, 3}},
            .lista =
                [](IzborOkvir&) {
                    // A new local object each time, so the groups are read again on every call and
                    // no earlier list is reused.
                    clsAmortizacioneGrupe g;
                    g.Izlistaj();
                    return g.rsLista;
                },
            .rezultati = {{"Amgr_Id", V::Ceo},
                          {"Amgr_Stopa", V::Broj, "Amgr_Stopa_Amortizacije"},
                          {"Amgr_Sifra"},
                          {"Amgr_Naziv"}}};
}

// Its results Va_Id and Va_Naziv are the names under which vrstaAmortizacije fetches the choice;
// renaming one here would break the kind field in both group dialogs.
IzborOkvir::Opis F_Vrste_Amortizacija_Izbor() {
    return {.ime = S("F_Vrste_Amortizacija_Izbor"),
            .naslov = S(" Izbor vrsta amortizacija"),
            .kolone = {{S("Va_Naziv"), S("Naziv"), 3500}},
            .poljePretrage = S("Va_Naziv"),
            .lista =
                [](IzborOkvir&) {
                    DBAccess dba;
                    // The inner lambda holds dba by reference, so it may run only while this
                    // function is still active and must not be kept for later.
                    return modOpsti::Tiho(
                        S("BUS.Vrste_Amortizacija"), "IzlistajVrste", RecordSet(),
                        [&] { return dba.RunSPReturnRS(S("s_Vrste_Amortizacija_Lista")); });
                },
            .rezultati = {{"Va_Id", IzborOkvir::Vrsta::Ceo}, {"Va_Naziv"}}};
}

// Hands the chosen type to the caller together with five of its seven flags. Taos_Amortizacija and
// Taos_Poreski are not among the results, so a caller that needs them has to read the type by its
// id. The null source name means that each flag is read from the column of the same name.
IzborOkvir::Opis F_Aktivnosti_OS_Tip_Izbor() {
    using V = IzborOkvir::Vrsta;
    return {.ime = S("F_Aktivnosti_OS_Tip_Izbor"),
            .naslov = S(" Izbor tipa aktivnosti OS-a"),
            .kolone = {{S("Taos_Naziv"), S("Naziv"), 4000}},
            .poljePretrage = S("Taos_Naziv"),
            .lista =
                [](IzborOkvir&) {
                    DBAccess dba;
                    return modOpsti::Tiho(
                        S("BUS.Osnovna_Sredstva"), "IzlistajTipoveAktivnosti", RecordSet(), [&] {
                            // No asset is known at this point, so the procedure always gets 0 as
                            // @OsId and the choice offered does not depend on the asset in the
                            // calling form.
                            return dba.RunSPReturnRS(S("s_OS_Lista_Tipova_Aktivnosti"),
                                                     {parametri::ceo(S("@OsId"), 0)});
                        });
                },
            // The flags keep an earlier choice when the chooser is cancelled.
            .rezultati = {{"Taos_Id", V::Ceo},
                          {"Taos_Naziv"},
                          {"Taos_Smanjuje_Kolicinu", V::Logicko, nullptr, false},
                          {"Taos_Povecava_Kolicinu", V::Logicko, nullptr, false},
                          {"Taos_Nabavna_Vrednost", V::Logicko, nullptr, false},
                          {"Taos_Otpisana_Vrednost", V::Logicko, nullptr, false},
                          {"Taos_Trenutna_Vrednost", V::Logicko, nullptr, false}}};
}

// Vrste_Amortizacija has no declaration among the six lists, so its procedure is entered in the
// catalogue by hand. The name must equal the one that F_Vrste_Amortizacija_Izbor calls, and this
// has to run before that chooser is first opened.
void registrujProcedure() {
    KatalogProcedura::registruj(S("s_Vrste_Amortizacija_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(S("SELECT Va_Id, Va_Naziv FROM Vrste_Amortizacija ORDER BY Va_Id"), {}));
    });
}

#undef S

}  // namespace zorel::assets
