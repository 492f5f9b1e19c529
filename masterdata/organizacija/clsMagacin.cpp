/*
 * Declares the warehouse code list as one table of data and wraps it in a class with typed
 * arguments. Magacini describes the fields, checks, forms, firm scope, schema and one extra
 * procedure, and clsSifarnik is constructed from that description. For reads, clsMagacin copies
 * the record set of cls_ into its own public member; for writes, it packs its arguments into a map
 * keyed by column name. DajIdPoRednomBroju bypasses cls_ and calls the extra procedure through
 * dba_.
 */
#include "masterdata/organizacija/clsMagacin.h"

#include "core/Parametri.h"
#include "data/KatalogProcedura.h"
#include "data/Sesija.h"
#include "masterdata/organizacija/F_Magacin_Det.h"
#include "masterdata/organizacija/PoljeOJ.h"

namespace zorel {
namespace organizacija {

// Shorthand for the long table below, undefined right after it so that the one-letter macro cannot
// touch later code.
#define S QStringLiteral

const sifarnici::Sifarnik& Magacini() {
    using sifarnici::Tip;
    using sifarnici::Vrsta;
    // Built once, on the first call, and const from then on, so the returned reference can be kept
    // by clsMagacin objects and the registration alike. Column names tie the parts together:
    // provere, redParametara, sema and podaci refer to the fields by the same strings as polja.
    // Renaming or adding a column therefore means changing each of those places, and the compiler
    // will not notice one left out.
    static const sifarnici::Sifarnik s{
        .tabela = S("Magacini"),
        .kljuc = S("Mag_Id"),
        .parametarKljuca = S("@MagId"),
        .prefiks = S("s_Magacini"),
        .izvor = S("BUS.Magacini"),
        .polja = {{.kolona = S("Mag_Red_Br"),
                   .natpis = S("Redni broj:"),
                   .kontrola = S("txtRedniBroj"),
                   .parametar = S("@RedBr"),
                   .duzina = 10,
                   .vrsta = Vrsta::Broj,
                   .tip = Tip::Ceo,
                   .obavezno = true},
                  {.kolona = S("Mag_Naziv"),
                   .natpis = S("Naziv:"),
                   .kontrola = S("txtNaziv"),
                   .parametar = S("@Naziv"),
                   .duzina = 50,
                   .vrsta = Vrsta::Naziv},
                  {.kolona = S("Mes_Id"),
                   .natpis = S("Mesto:"),
                   .kontrola = S("Mesto"),
                   .parametar = S("@MesId"),
                   .vrsta = Vrsta::Veza,
                   .veza = {.tabela = S("Mesta"),
                            .kolonaNaziva = S("MES_NAZIV"),
                            .izbor = S("F_Mesta_Izbor"),
                            .izborId = S("Mes_Id"),
                            .izborNaziv = S("MES_NAZIV")}},
                  organizacija::poljeOJ(S("Org. jed.:")),
                  {.kolona = S("Mag_Opis"),
                   .natpis = S("Opis:"),
                   .kontrola = S("txtOpis"),
                   .parametar = S("@Opis"),
                   .duzina = 250,
                   .vrsta = Vrsta::Naziv}},
        .provere = {{S("Mag_Naziv"), S("Obavezan naziv")},
                    {S("Mes_Id"), S("Obavezno mesto")},
                    {S("Mag_Red_Br"), S("Obavezan redni broj")},
                    {.kolona = S("Mag_Red_Br"), .poruka = S("Neispravan redni broj"), .ceo = true}},
        .redParametara = {S("Mes_Id"), S("Oj_Id"), S("Mag_Red_Br"), S("Mag_Naziv"), S("Mag_Opis")},
        .detalj = {.ime = S("F_Magacin_Det"),
                   .naslov = S(" Magacin"),
                   .naslovProvere = S("Magacin"),
                   .naslovSnimanja = S("Magacin"),
                   .zatvoriPosleDodavanja = true,
                   .napravi = [] { return new F_Magacin_Det; }},
        .registar = {.ime = S("F_Magacin_List"),
                     .naslov = S("Magacini"),
                     .meni = S("mnuMagacin"),
                     .natpisMenija = S("Magacin.."),
                     .kolone = {{S("Mag_Red_Br"), S("Rbr"), 600},
                                {S("Mag_Naziv"), S("Naziv "), 3000},
                                {S("Mes_Naziv"), S("Mesto"), 2000},
                                {S("Oj_Naziv"), S("Organizaciona jedinica"), 2500}},
                     .filteri = {S("Mag_Naziv"), S("Mes_Naziv"), S("Oj_Naziv")},
                     .skrivenFilter = S("Mag_Naziv"),
                     .naslovStampe = S("Magacini"),
                     .naslovBrisanja = S("Lager"),
                     .stavke = true,
                     .meniji = {{S("mnuIzvestaji"),
                                 S("Izvestaji.."),
                                 {{S("mnuKartica"), S("Kartica robe")}}}},
                     .posleDodavanjaNadji = true},
        .okviri = {{.kolona = S("Kom_Id"),
                    .parametar = S("@KomId"),
                    .tabela = S("Komitenti"),
                    .obavezno = true,
                    .aktivnaFirma = true,
                    .stalan = true}},
        .redosled = S("Mag_Red_Br, Mag_Id"),
        .sema = {.generisi = true,
                 .red = {S("Mes_Id"), S("Oj_Id"), S("Mag_Red_Br"), S("Mag_Naziv"), S("Mag_Opis")},
                 .indeksi = {{S("Magacini_Red_Br"), {S("Kom_Id"), S("Mag_Red_Br")}, true}}},
        .porukaReference = S("Magacin se koristi (%1)."),
        // The sequence number is the warehouse's identity between databases.
        .jedinstveni = {{{S("Kom_Id"), S("Mag_Red_Br")}, S("Redni broj magacina ve} postoji.")}},
        .procedure = {{S("s_Magacini_Daj_Id_Po_Rednom_Broju"),
                       [](PozivProcedure& p) {
                           // The search is limited to one firm, since different firms may use the
                           // same sequence number. The jedinstveni rule above allows a number once
                           // per firm, so MIN has at most one id to choose from. MIN without
                           // grouping still gives one row when nothing matches, with a null value.
                           p.postaviIzlaz(
                               p.skalar(S("SELECT MIN(Mag_Id) FROM Magacini "
                                          "WHERE Kom_Id = :KomId AND Mag_Red_Br = :RedBr"),
                                        {{S("KomId"), p.pInt(S("@KomId"))},
                                         {S("RedBr"), p.pInt(S("@RedBr"))}}));
                       }}},
    };
    return s;
}

#undef S

}  // namespace organizacija

// The declaration is a function-local static, so it is ready even if this is its first use.
clsMagacin::clsMagacin() : cls_(organizacija::Magacini()) {}

bool clsMagacin::Izlistaj() {
    cls_.Izlistaj();
    // Callers read this member, not the one inside cls_. The result tells whether the set is open,
    // so an open list without rows still counts as success.
    rsLista = cls_.rsLista;
    return rsLista.IsOpen();
}

bool clsMagacin::Vidi(int lngMagId) {
    cls_.Vidi(lngMagId);
    // True does not promise a row; a caller must test Eof before it reads the fields.
    rsJedno = cls_.rsJedno;
    return rsJedno.IsOpen();
}

namespace {
// Dodaj and Izmeni share this map, so both send the same five columns. The first three arguments
// are plain ints and a swapped pair would compile: the order is place, unit, number. For example,
// (4, 7, 12, "A", "") gives Mes_Id 4, Oj_Id 7 and Mag_Red_Br 12. The firm is not in the map,
// because it is declared as the scope in okviri.
QVariantMap podaci(int mesId, int ojId, int redBr, const QString& naziv, const QString& opis) {
    return {{QStringLiteral("Mes_Id"), mesId},
            {QStringLiteral("Oj_Id"), ojId},
            {QStringLiteral("Mag_Red_Br"), redBr},
            {QStringLiteral("Mag_Naziv"), naziv},
            {QStringLiteral("Mag_Opis"), opis}};
}
}  // namespace

int clsMagacin::Dodaj(int lngMesId, int lngOjId, int lngRedBr, const QString& strNaziv,
                      const QString& strOpis) {
    return cls_.Dodaj(podaci(lngMesId, lngOjId, lngRedBr, strNaziv, strOpis));
}

// The id stays outside the map, because it selects the row and is not one of the changed values.
bool clsMagacin::Izmeni(int lngMagId, int lngMesId, int lngOjId, int lngRedBr,
                        const QString& strNaziv, const QString& strOpis) {
    return cls_.Izmeni(lngMagId, podaci(lngMesId, lngOjId, lngRedBr, strNaziv, strOpis));
}

bool clsMagacin::Brisi(int lngMagId) { return cls_.Brisi(lngMagId); }

int clsMagacin::DajIdPoRednomBroju(int lngRedBr) {
    try {
        // The procedure is the one declared in Magacini, and it reads its arguments by name, so
        // "@RedBr" must be spelled the same in both places.
        return dba_.RunSPReturnInteger(QStringLiteral("s_Magacini_Daj_Id_Po_Rednom_Broju"),
                                       {parametri::firma(), parametri::ceo("@RedBr", lngRedBr)});
    } catch (const std::exception& e) {
        modOpsti::PrijaviGresku(e, QStringLiteral("BUS.Magacini"),
                                QStringLiteral("DajIdPoRednomBroju"));
        // Differs from the -1 for an unknown number; a test for an id above 0 covers both cases.
        return 0;
    }
}

}  // namespace zorel
