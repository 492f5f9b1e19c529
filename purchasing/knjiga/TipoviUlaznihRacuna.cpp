/*
 * Describes the table of incoming invoice types as one static record: its fields, checks, entry
 * form, picker, register and the procedures that serve it. The list and the view share one query
 * builder, and two further procedures find a type's id from a mark. All four are lambdas held in
 * the record, so nothing here touches the database until one of them is called. The code that
 * receives the record works from its strings, so column, parameter and procedure names must agree
 * with the queries written here.
 */
#include "purchasing/knjiga/TipoviUlaznihRacuna.h"

#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "purchasing/knjiga/F_Ur_Tip_Det.h"

#include "data/Tekst.h"

namespace zorel::purchasing::knjiga {
namespace {

// The list and the view: the account as "number:name" (":" without one) and, in the view, how
// many of the firm's invoices name the type, themselves or by a cost row.
QString upitTipova(bool jedan) {
    // Both forms start with the same columns, so a reader of the list finds them in the view as
    // well. COALESCE is needed because joining text with a Null would make the whole Konto value
    // Null; a type without an account gives ":" instead.
    QString sql =
        s("SELECT t.Tur_Id, t.Tur_NAZIV, t.Tur_Oznaka, t.Kon_Id, k.Kon_Konto, k.Kon_Naziv, "
          "COALESCE(k.Kon_Konto, '') || ':' || COALESCE(k.Kon_Naziv, '') AS Konto, "
          "t.Tur_Odbija_PDV, t.Tur_Kolona_U_PK, t.Tur_Neodbitni_Tr_Oznaka");
    // EXISTS counts each invoice once, however many of its cost rows name the type: an invoice
    // naming it directly and in three rows adds 1. The firm's filter sits inside the subquery, so
    // a type no invoice uses is still returned, with 0.
    if (jedan)
        sql +=
            s(", (SELECT COUNT(*) FROM Zu_Rac z WHERE z.Kom_Id = :KomId AND (z.Tur_Id = "
              "t.Tur_Id OR EXISTS (SELECT 1 FROM UR_Troskovi u WHERE u.Zur_Id = z.Zur_Id AND "
              "u.Tur_Id = t.Tur_Id))) AS Broj_Racuna");
    // The left join keeps types that have no account.
    sql += s(" FROM Tipovi_Ulaznih_Racuna t LEFT JOIN Konta k ON k.Kon_Id = t.Kon_Id");
    // The single form needs :TurId here and :KomId in the count, while the list form has no
    // placeholders and is called with empty bindings. Equal names are ordered by id, so their
    // order is stable.
    sql += jedan ? s(" WHERE t.Tur_Id = :TurId") : s(" ORDER BY t.Tur_NAZIV, t.Tur_Id");
    return sql;
}

}  // namespace

const sifarnici::Sifarnik& TipoviUlaznihRacuna() {
    using sifarnici::Tip;
    using sifarnici::Vrsta;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Designated initializers must follow the member order of the struct, so a new entry
    // cannot be put just anywhere. The names in .svoje must match those of the first two entries
    // in .procedure, which hold their queries. Tur_Neodbitni_Tr_Oznaka is read by the queries but
    // has no entry in .polja.
    static const sifarnici::Sifarnik d{
        .tabela = s("Tipovi_Ulaznih_Racuna"),
        .kljuc = s("Tur_Id"),
        .parametarKljuca = s("@TurId"),
        .prefiks = s("s_Tipovi_Ulaznih_Racuna"),
        .izvor = s("BUS.Tipovi_Ulaznih_Racuna"),
        .polja = {{.kolona = s("Tur_NAZIV"),
                   .natpis = s("Naziv:"),
                   .kontrola = s("txtNaziv"),
                   .parametar = s("@Naziv"),
                   .duzina = 100,
                   .vrsta = Vrsta::Naziv},
                  {.kolona = s("Tur_Oznaka"),
                   .natpis = s("Oznaka:"),
                   .kontrola = s("txtOznaka"),
                   .parametar = s("@Oznaka"),
                   .duzina = 10},
                  {.kolona = s("Kon_Id"),
                   .natpis = s("Konto:"),
                   .kontrola = s("Konto"),
                   .parametar = s("@KonId"),
                   .vrsta = Vrsta::Veza,
                   .veza = {.tabela = s("Konta"),
                            .kolonaNaziva = s("Konto"),
                            .izbor = s("F_Konta_Izbor"),
                            .izborId = s("Kon_Id"),
                            .izborNaziv = s("Kon_Konto"),
                            .brisiKadJePostavljena = true}},
                  {.kolona = s("Tur_Odbija_PDV"),
                   .natpis = s("Odbija PDV:"),
                   .kontrola = s("chkOdbijaPDV"),
                   .parametar = s("@OdbijaPDV"),
                   .vrsta = Vrsta::Potvrda,
                   .predlog = [] { return s("1"); }},
                  {.kolona = s("Tur_Kolona_U_PK"),
                   .natpis = s("Kolona u PK:"),
                   .kontrola = s("txtKolonaUPK"),
                   .parametar = s("@KolonaUPK"),
                   .duzina = 10,
                   .vrsta = Vrsta::Broj,
                   .tip = Tip::Ceo,
                   .predlog = [] { return s("0"); }}},
        .provere = {{s("Tur_NAZIV"), s("Naziv niste uneli !")},
                    {s("Tur_Oznaka"), s("Oznaku niste uneli !")},
                    {.kolona = s("Tur_Kolona_U_PK"),
                     .poruka = s("Kolona u PK mora biti ceo broj !"),
                     .ceo = true}},
        .redParametara = {s("Kon_Id"), s("Tur_NAZIV"), s("Tur_Oznaka"), s("Tur_Odbija_PDV"),
                          s("Tur_Kolona_U_PK")},
        .detalj = {.ime = s("F_Ur_Tip_Det"),
                   .naslov = s(" Tip troska"),
                   .naslovProvere = s("Tipovi Racuna"),
                   .naslovSnimanja = s("Tipovi Racuna"),
                   .napravi = [] { return new F_Ur_Tip_Det; }},
        .izbor = {.ime = s("F_Ur_Tip_Izbor"),
                  .naslov = s(" Izbor tipa troska"),
                  .id = s("Tur_Id"),
                  .naziv = s("Tur_NAZIV"),
                  .kolone = {{s("Tur_NAZIV"), s("Naziv"), 3000},
                             {s("Tur_Odbija_PDV"), s("Odbija PDV"), 1000},
                             {s("Kon_Konto"), s("Konto"), 1200}},
                  .pretraga = s("Tur_NAZIV"),
                  .dodaj = s("Unos novog tipa"),
                  .naNovi = true,
                  .izmeniDugme = s("Command2"),
                  .izmeni = s("Izmena tipa")},
        .registar = {.ime = s("F_Ur_Tip_Lista"),
                     .naslov = s("Tipovi troskova"),
                     .meni = s("mnuTip"),
                     .natpisMenija = s("Tip troska.."),
                     .kolone = {{s("Tur_NAZIV"), s("Naziv"), 3000},
                                {s("Tur_Oznaka"), s("Oznaka"), 1000},
                                {s("Konto"), s("Konto"), 2500},
                                {s("Tur_Odbija_PDV"), s("Odbija PDV"), 1000},
                                {s("Tur_Kolona_U_PK"), s("Kolona u PK"), 1000}},
                     .filteri = {s("Tur_NAZIV"), s("Tur_Oznaka")},
                     .tekstovi = {s("Tur_NAZIV"), s("Tur_Oznaka"), s("Konto")},
                     .nazivi = {s("Tur_NAZIV"), s("Konto")},
                     .skrivenFilter = s("Tur_NAZIV"),
                     .sort = s("Tur_NAZIV"),
                     .naslovStampe = s("Tipovi ulaznih racuna"),
                     .naslovBrisanja = s("Tipovi ulaznih racuna"),
                     .vidiUMeniju = true},
        // The list and the view carry the account's number and name and the count of invoices.
        .svoje = {s("s_Tipovi_Ulaznih_Racuna_Lista"), s("s_Tipovi_Ulaznih_Racuna_Vidi")},
        .redosled = s("Tur_NAZIV, Tur_Id"),
        // A type is not deleted while a document, a cost row or a scheme line names it.
        .uUpotrebi = {{s("Zu_Rac"), s("Tur_Id")},
                      {s("UR_Troskovi"), s("Tur_Id")},
                      {s("Stv_Sh"), s("Tur_Id")},
                      {s("Pisma"), s("Tur_Id")},
                      {s("Pisma_Ur"), s("Tur_Id")}},
        .porukaUUpotrebi = s("Tip troska se koristi (%1)."),
        .izmenaBezReda = s("Tip troska ne postoji."),
        .procedure = {{s("s_Tipovi_Ulaznih_Racuna_Lista"),
                       [](PozivProcedure& p) { p.vratiSkup(p.upit(upitTipova(false), {})); }},
                      {s("s_Tipovi_Ulaznih_Racuna_Vidi"),
                       [](PozivProcedure& p) {
                           // Both values must be bound: the type selects the row, and the firm
                           // limits only the invoice count.
                           p.vratiSkup(p.upit(upitTipova(true),
                                              {{s("KomId"), p.pInt(s("@KomId"))},
                                               {s("TurId"), p.pInt(s("@TurId"))}}));
                       }},
                      // The goods-type mark of goods whose VAT is not deductible: the type's
                      // own mark, or the column that names it; the lowest id wins.
                      {s("s_Tipovi_Ulaznih_Racuna_Nadji_Neodbitni_Po_Oznaci"),
                       [](PozivProcedure& p) {
                           // Trimmed and upper-cased like the columns in the query, so " ab "
                           // finds a type marked "AB".
                           const QString oznaka = p.pText(s("@Oznaka")).trimmed().toUpper();
                           // Answers 0 before querying, because an empty mark would otherwise
                           // match types whose own mark is blank.
                           if (oznaka.isEmpty()) return p.postaviIzlaz(QVariant(0));
                           // The mark is bound twice, once for each column it is compared with.
                           // Only types with Tur_Odbija_PDV = 0 are considered, so a deductible
                           // type with the same mark is passed over.
                           const QVariant id = p.skalar(
                               s("SELECT MIN(Tur_Id) FROM Tipovi_Ulaznih_Racuna WHERE "
                                 "Tur_Odbija_PDV = 0 AND (UPPER(TRIM(Tur_Oznaka)) = :O1 OR "
                                 "UPPER(TRIM(Tur_Neodbitni_Tr_Oznaka)) = :O2)"),
                               {{s("O1"), oznaka}, {s("O2"), oznaka}});
                           // MIN over no rows yields Null rather than no result, and that becomes
                           // 0, the same answer as for an empty mark.
                           p.postaviIzlaz(id.isNull() ? QVariant(0) : id);
                       }},
                      {s("s_Tipovi_Ulaznih_Racuna_Nadji_Po_Oznaci"),
                       [](PozivProcedure& p) {
                           // The same normalizing as in the search above, but here only the type's
                           // own mark is compared, and deductible types are found too.
                           const QString oznaka = p.pText(s("@Oznaka")).trimmed().toUpper();
                           // Not found is -1 here and 0 in the search for non-deductible types, so
                           // a caller has to test for the value of the procedure it called.
                           if (oznaka.isEmpty()) return p.postaviIzlaz(QVariant(-1));
                           // If several types share the mark, the lowest id is returned, so
                           // repeated calls on the same data agree.
                           const QVariant id = p.skalar(
                               s("SELECT MIN(Tur_Id) FROM Tipovi_Ulaznih_Racuna WHERE "
                                 "UPPER(TRIM(Tur_Oznaka)) = :O1"),
                               {{s("O1"), oznaka}});
                           // Null means that no type carries the mark, and it gives the same -1 as
                           // an empty one.
                           p.postaviIzlaz(id.isNull() ? QVariant(-1) : id);
                       }}},
    };
    return d;
}

}  // namespace zorel::purchasing::knjiga
