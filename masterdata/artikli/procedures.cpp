// The procedures of the extra barcodes and of the serial numbers with their movements.
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"

namespace zorel::masterdata::artikli {
namespace {

// Names are matched as text at run time, so a name here has to equal the one the calling class
// passes; the compiler does not notice a difference.
void reg(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// A text parameter as stored: Null when empty, else cut to the parameter's width.
QVariant tekstArtikliProcedures(const PozivProcedure& p, const char* ime, int sirina) {
    const QVariant v = p.pNull(QLatin1String(ime));
    // Null is returned as it is, because toString would turn it into an empty text and the column
    // would no longer be Null. With width 20, a text of 22 characters keeps its first 20.
    return v.isNull() ? v : QVariant(v.toString().left(sirina));
}

// A table counts as missing when it has no columns to list. The procedures ask this when they run,
// not when they are registered, and choose their SQL by the answer.
bool imaTabelu(const PozivProcedure& p, const char* tabela) {
    return !Sql::kolone(p.db(), QLatin1String(tabela)).isEmpty();
}

void barKodovi() {
    reg("s_Bar_Kodovi_Lista", [](PozivProcedure& p) {
        // Bk_Id as the second sort key gives equal codes a fixed order.
        p.vratiSkup(p.upit(
            s("SELECT Bk_Id, Bk_Kod FROM Bar_Kodovi WHERE Rob_Id = :RobId ORDER BY Bk_Kod, Bk_Id"),
            {{s("RobId"), p.pInt(s("@RobId"))}}));
    });
    reg("s_Bar_Kodovi_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT Bk_Id, Rob_Id, Bk_Kod FROM Bar_Kodovi WHERE Bk_Id = :BkId"),
                           {{s("BkId"), p.pInt(s("@BkId"))}}));
    });
    reg("s_Bar_Kodovi_Dodaj", [](PozivProcedure& p) {
        // RETURNING hands back the new Bk_Id from the insert itself, so no second query is needed
        // to find it. A code of 18 characters is stored as its first 15.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Bar_Kodovi (Rob_Id, Bk_Kod) VALUES (:RobId, :Kod) RETURNING Bk_Id"),
            {{s("RobId"), p.pInt(s("@RobId"))},
             {s("Kod"), tekstArtikliProcedures(p, "@Kod", 15)}}));
    });
    reg("s_Bar_Kodovi_Izmeni", [](PozivProcedure& p) {
        // Only the code changes; the barcode stays with its article. An empty @Kod stores Null.
        p.izvrsi(
            s("UPDATE Bar_Kodovi SET Bk_Kod = :Kod WHERE Bk_Id = :BkId"),
            {{s("Kod"), tekstArtikliProcedures(p, "@Kod", 15)}, {s("BkId"), p.pInt(s("@BkId"))}});
    });
    reg("s_Bar_Kodovi_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Bar_Kodovi WHERE Bk_Id = :BkId"),
                 {{s("BkId"), p.pInt(s("@BkId"))}});
    });
}

// The columns of a serial-number list row; the line (:DokId, :Ident) decides Pripada.
const char* const kSbKolone =
    "SELECT sb.Sb_Id, r.Rob_NAZIV, sb.Sb_Broj, sb.Sb_Rok_Vazenja, "
    "COALESCE((SELECT SUM(p.Sbp_Ulaz) FROM Serijski_Brojevi_Promene p WHERE p.Sb_Id = sb.Sb_Id), "
    "0) AS Ulaz, "
    "COALESCE((SELECT SUM(p.Sbp_Izlaz) FROM Serijski_Brojevi_Promene p WHERE p.Sb_Id = sb.Sb_Id), "
    "0) AS Izlaz, "
    "CASE WHEN EXISTS (SELECT 1 FROM Serijski_Brojevi_Promene p WHERE p.Sb_Id = sb.Sb_Id "
    "AND p.Dok_Id = :DokId AND p.Sbp_Ident = :Ident) THEN 1 ELSE 0 END AS Pripada "
    "FROM Serijski_Brojevi sb LEFT JOIN Roba r ON r.Rob_Id = sb.Rob_Id ";

// The movement's Dokument text: the document type's name while the document types exist.
QString sbpUpit(const PozivProcedure& p, const char* uslov) {
    // Both forms of the query give the same column names, so readers of the set need not know
    // whether the table exists. Red_Br and Datum are Null in both.
    const bool dok = imaTabelu(p, "Dokument");
    // The LEFT JOIN keeps movements whose Dok_Id is Null or matches no document type; their
    // Dokument is Null. uslov is pasted into the SQL as text, so it has to be a fixed clause using
    // the alias sbp, with its values left to bound parameters.
    return s("SELECT sbp.Sbp_Id, sbp.Sb_Id, sbp.Dok_Id, sbp.Sbp_Ident, CAST(NULL AS INTEGER) AS "
             "Red_Br, "
             "CAST(NULL AS DATE) AS Datum, ") +
           (dok ? s("SUBSTR(d.Dok_Naziv, 1, 50)") : s("CAST(NULL AS VARCHAR(50))")) +
           s(" AS Dokument, sbp.Sbp_Ulaz, sbp.Sbp_Izlaz FROM Serijski_Brojevi_Promene sbp ") +
           (dok ? s("LEFT JOIN Dokument d ON d.Dok_Id = sbp.Dok_Id ") : QString()) +
           QLatin1String(uslov);
}

// The line movements named by document code: the document type found by its mark.
const char* const kPoDokumentu =
    " WHERE Sbp_Ident = :Ident AND Dok_Id IN (SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = :Dok)";

void serijskiBrojevi() {
    reg("s_Serijski_Brojevi_Lista", [](PozivProcedure& p) {
        // @RobId is bound under two names: :Svi switches the filter off and :RobId applies it.
        // With 0 the first test is true for every row; with 7 just article 7 remains. kSbKolone
        // sums movements in subqueries, so a serial number gives one row however many movements it
        // has, and 0 for both sums when it has none.
        p.vratiSkup(
            p.upit(QLatin1String(kSbKolone) +
                       s("WHERE (:Svi = 0 OR sb.Rob_Id = :RobId) ORDER BY sb.Sb_Broj, sb.Sb_Id"),
                   {{s("DokId"), p.pInt(s("@DokId"))},
                    {s("Ident"), p.pInt(s("@Ident"))},
                    {s("Svi"), p.pInt(s("@RobId"))},
                    {s("RobId"), p.pInt(s("@RobId"))}}));
    });
    // Serial numbers whose expiry date falls in the period, and those without one.
    reg("s_Serijski_Brojevi_Lista_Sve_Klasicno", [](PozivProcedure& p) {
        // kSbKolone contains :DokId and :Ident, so they must be bound although this list has no
        // line. Movements written with ids of 0 or less hold Null there, so Pripada comes out as
        // 0. Both ends of the period are included.
        p.vratiSkup(
            p.upit(QLatin1String(kSbKolone) +
                       s("WHERE (:Svi = 0 OR sb.Rob_Id = :RobId) AND (sb.Sb_Rok_Vazenja IS NULL OR "
                         "(sb.Sb_Rok_Vazenja >= :Od AND sb.Sb_Rok_Vazenja <= :Do)) "
                         "ORDER BY sb.Sb_Broj, sb.Sb_Id"),
                   {{s("DokId"), 0},
                    {s("Ident"), 0},
                    {s("Svi"), p.pInt(s("@RobId"))},
                    {s("RobId"), p.pInt(s("@RobId"))},
                    {s("Od"), p.p(s("@Od"))},
                    {s("Do"), p.p(s("@Do"))}}));
    });
    reg("s_Serijski_Brojevi_Lista_Po_Robi", [](PozivProcedure& p) {
        const bool vn = imaTabelu(p, "Vrste_Nabavki");
        // Stanje is what came in less what went out: one movement with Ulaz 10 and another with
        // Izlaz 4 give (10 - 0) + (0 - 4) = 6. Without the Vrste_Nabavki table, Vn_Naziv is still
        // returned, as Null.
        p.vratiSkup(p.upit(
            s("SELECT sb.Sb_Id, sb.Sb_Broj, sb.Vn_Id, ") +
                (vn ? s("vn.Vn_Naziv") : s("CAST(NULL AS VARCHAR(250))")) +
                s(" AS Vn_Naziv, sb.Sb_Rok_Vazenja, "
                  "COALESCE((SELECT SUM(p.Sbp_Ulaz - p.Sbp_Izlaz) FROM Serijski_Brojevi_Promene p "
                  "WHERE p.Sb_Id = sb.Sb_Id), 0) AS Stanje FROM Serijski_Brojevi sb ") +
                (vn ? s("LEFT JOIN Vrste_Nabavki vn ON vn.Vn_Id = sb.Vn_Id ") : QString()) +
                s("WHERE sb.Rob_Id = :RobId ORDER BY sb.Sb_Broj, sb.Sb_Id"),
            {{s("RobId"), p.pInt(s("@RobId"))}}));
    });
    reg("s_Serijski_Brojevi_Vidi", [](PozivProcedure& p) {
        // Same columns as the list rows, so both can be read alike. The certificate number and
        // date are not among them.
        p.vratiSkup(p.upit(QLatin1String(kSbKolone) + s("WHERE sb.Sb_Id = :SbId"),
                           {{s("DokId"), p.pInt(s("@DokId"))},
                            {s("Ident"), p.pInt(s("@Ident"))},
                            {s("SbId"), p.pInt(s("@SbId"))}}));
    });
    reg("s_Serijski_Brojevi_Dodaj", [](PozivProcedure& p) {
        // The article id is stored as given, while a missing Vn_Id, expiry date or certificate
        // becomes Null. The new Sb_Id is the output that Dodaj returns.
        p.postaviIzlaz(p.skalar(s("INSERT INTO Serijski_Brojevi (Rob_Id, Vn_Id, Sb_Broj, "
                                  "Sb_Rok_Vazenja, Sb_Broj_Certifikata, "
                                  "Sb_Datum_Certifikata) VALUES (:RobId, :VnId, :Broj, :Rok, "
                                  ":BrojC, :DatumC) RETURNING Sb_Id"),
                                {{s("RobId"), p.pInt(s("@RobId"))},
                                 {s("VnId"), p.pNull(s("@VnId"))},
                                 {s("Broj"), tekstArtikliProcedures(p, "@Broj", 20)},
                                 {s("Rok"), p.pNull(s("@RokVazenja"))},
                                 {s("BrojC"), tekstArtikliProcedures(p, "@BrojCertifikata", 50)},
                                 {s("DatumC"), p.pNull(s("@DatumCertifikata"))}}));
    });
    // A change without certificate keeps the stored one (the movements screen passes none).
    reg("s_Serijski_Brojevi_Izmeni", [](PozivProcedure& p) {
        // COALESCE takes the first value that is not Null: with "C-1" stored and an empty
        // @BrojCertifikata, "C-1" stays. Sb_Broj and Sb_Rok_Vazenja have no such fallback, so Null
        // clears them. The article and Vn_Id are not touched.
        p.izvrsi(
            s("UPDATE Serijski_Brojevi SET Sb_Broj = :Broj, Sb_Rok_Vazenja = :Rok, "
              "Sb_Broj_Certifikata = COALESCE(:BrojC, Sb_Broj_Certifikata), "
              "Sb_Datum_Certifikata = COALESCE(:DatumC, Sb_Datum_Certifikata) WHERE Sb_Id = :SbId"),
            {{s("Broj"), tekstArtikliProcedures(p, "@Broj", 20)},
             {s("Rok"), p.pNull(s("@RokVazenja"))},
             {s("BrojC"), tekstArtikliProcedures(p, "@BrojCertifikata", 50)},
             {s("DatumC"), p.pNull(s("@DatumCertifikata"))},
             {s("SbId"), p.pInt(s("@SbId"))}});
    });
    // The movements go with the serial number (the catalogue runs this in one transaction).
    reg("s_Serijski_Brojevi_Brisi", [](PozivProcedure& p) {
        const Sql::Vezivanja v{{s("SbId"), p.pInt(s("@SbId"))}};
        // Movements go first, so at no point does one name a serial number that is already gone.
        p.izvrsi(s("DELETE FROM Serijski_Brojevi_Promene WHERE Sb_Id = :SbId"), v);
        p.izvrsi(s("DELETE FROM Serijski_Brojevi WHERE Sb_Id = :SbId"), v);
    });
    reg("s_Serijski_Brojevi_Promene_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(sbpUpit(p, "WHERE sbp.Sb_Id = :SbId ORDER BY sbp.Sbp_Id"),
                           {{s("SbId"), p.pInt(s("@SbId"))}}));
    });
    reg("s_Serijski_Brojevi_Promene_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(sbpUpit(p, "WHERE sbp.Sbp_Id = :SbpId"), {{s("SbpId"), p.pInt(s("@SbpId"))}}));
    });
    reg("s_Serijski_Brojevi_Promene_Dodaj", [](PozivProcedure& p) {
        // A movement without a document line gets Null in Dok_Id and Sbp_Ident. An SQL equality
        // never matches Null, so Pripada, the search by line and the delete by document all pass
        // such a movement by.
        p.postaviIzlaz(
            p.skalar(s("INSERT INTO Serijski_Brojevi_Promene (Sb_Id, Dok_Id, Sbp_Ident, Sbp_Ulaz, "
                       "Sbp_Izlaz) VALUES (:SbId, :DokId, :Ident, :Ulaz, :Izlaz) RETURNING Sbp_Id"),
                     {{s("SbId"), p.pInt(s("@SbId"))},
                      {s("DokId"), p.pNull(s("@DokId"))},
                      {s("Ident"), p.pNull(s("@Ident"))},
                      {s("Ulaz"), p.pDouble(s("@Ulaz"))},
                      {s("Izlaz"), p.pDouble(s("@Izlaz"))}}));
    });
    reg("s_Serijski_Brojevi_Promene_Izmeni", [](PozivProcedure& p) {
        // All four values are overwritten, so the caller has to send the unchanged ones too. An id
        // of 0 becomes Null and detaches the movement from its document line.
        p.izvrsi(s("UPDATE Serijski_Brojevi_Promene SET Dok_Id = :DokId, Sbp_Ident = :Ident, "
                   "Sbp_Ulaz = :Ulaz, "
                   "Sbp_Izlaz = :Izlaz WHERE Sbp_Id = :SbpId"),
                 {{s("DokId"), p.pNull(s("@DokId"))},
                  {s("Ident"), p.pNull(s("@Ident"))},
                  {s("Ulaz"), p.pDouble(s("@Ulaz"))},
                  {s("Izlaz"), p.pDouble(s("@Izlaz"))},
                  {s("SbpId"), p.pInt(s("@SbpId"))}});
    });
    reg("s_Serijski_Brojevi_Promene_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Serijski_Brojevi_Promene WHERE Sbp_Id = :SbpId"),
                 {{s("SbpId"), p.pInt(s("@SbpId"))}});
    });
    // Without document types no movement can name a code: nothing to delete or find.
    reg("s_Serijski_Brojevi_Promene_Brisi_Po_Dokumentu", [](PozivProcedure& p) {
        if (!imaTabelu(p, "Dokument")) return;
        // kPoDokumentu begins with a space, so it can follow the table name directly. Its IN takes
        // in every document type carrying the given mark, should several share it.
        p.izvrsi(s("DELETE FROM Serijski_Brojevi_Promene") + QLatin1String(kPoDokumentu),
                 {{s("Ident"), p.pInt(s("@IdentId"))}, {s("Dok"), p.pText(s("@Dok"))}});
    });
    reg("s_Serijski_Brojevi_Promene_Ima_Promena", [](PozivProcedure& p) {
        // The explicit 0 matters: without an output the caller would get -1, the value for a
        // missing result, instead of a count.
        if (!imaTabelu(p, "Dokument")) return p.postaviIzlaz(0);
        // Uses the same condition as the delete by document, so the count is the number of rows
        // that delete would remove.
        p.postaviIzlaz(p.skalar(
            s("SELECT COUNT(*) FROM Serijski_Brojevi_Promene") + QLatin1String(kPoDokumentu),
            {{s("Ident"), p.pInt(s("@IdentId"))}, {s("Dok"), p.pText(s("@Dok"))}}));
    });
    reg("s_Serijski_Brojevi_Ima_Po_Robi", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(s("SELECT COUNT(*) FROM Serijski_Brojevi WHERE Rob_Id = :RobId"),
                                {{s("RobId"), p.pInt(s("@RobId"))}}));
    });
    // The firm keeps serial numbers when any of its articles has one.
    reg("s_Serijski_Brojevi_Postoje", [](PozivProcedure& p) {
        // The firm is known only through the article, hence the join; a serial number whose
        // article is not in Roba is not counted.
        p.postaviIzlaz(p.skalar(
            s("SELECT COUNT(*) FROM Serijski_Brojevi sb INNER JOIN Roba r ON r.Rob_Id = sb.Rob_Id "
              "WHERE r.Kom_Id = :KomId"),
            {{s("KomId"), p.pInt(s("@KomId"))}}));
    });
    // With serial number 0: the line's movement whatever its serial number.
    reg("s_Serijski_Brojevi_Promene_Daj_Id", [](PozivProcedure& p) {
        // MIN gives one row in any case: the lowest id when several movements fit, Null when none
        // does. With @SbId 0 the :Svi test is true for every row, so only the document type and
        // line decide.
        p.postaviIzlaz(
            p.skalar(s("SELECT MIN(Sbp_Id) FROM Serijski_Brojevi_Promene WHERE Dok_Id = :DokId "
                       "AND Sbp_Ident = :Ident AND (:Svi = 0 OR Sb_Id = :SbId)"),
                     {{s("DokId"), p.pInt(s("@DokId"))},
                      {s("Ident"), p.pInt(s("@Ident"))},
                      {s("Svi"), p.pInt(s("@SbId"))},
                      {s("SbId"), p.pInt(s("@SbId"))}}));
    });
    reg("s_Serijski_Brojevi_Daj_Id", [](PozivProcedure& p) {
        // The number is compared whole within one article; if the article holds it twice, the
        // lower Sb_Id wins.
        p.postaviIzlaz(
            p.skalar(s("SELECT MIN(Sb_Id) FROM Serijski_Brojevi WHERE Rob_Id = :RobId AND Sb_Broj "
                       "= :Oznaka"),
                     {{s("RobId"), p.pInt(s("@RobId"))}, {s("Oznaka"), p.pText(s("@Oznaka"))}}));
    });
    reg("s_Serijski_Brojevi_Daj_Id_PoVrsti_Nabavke", [](PozivProcedure& p) {
        // @BnId is the name the calling class sends for the value compared with Vn_Id.
        p.postaviIzlaz(p.skalar(
            s("SELECT MIN(Sb_Id) FROM Serijski_Brojevi WHERE Rob_Id = :RobId AND Vn_Id = :VnId"),
            {{s("RobId"), p.pInt(s("@RobId"))}, {s("VnId"), p.pInt(s("@BnId"))}}));
    });
}

}  // namespace

// The sole entry point of these procedures: a new group of them reaches the catalogue only if it
// is called from here.
void registrujProcedure() {
    barKodovi();
    serijskiBrojevi();
}

}  // namespace zorel::masterdata::artikli
