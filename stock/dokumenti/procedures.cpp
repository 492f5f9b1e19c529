// The procedures of document types, their firm settings, booking elements and the
// type-level line lists (through the lines registry).
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "stock/dokumenti/StavkeDokumenta.h"

#include <cmath>

namespace zorel::stock::dokumenti {
namespace {

// Source name carried by both refusals that s_Dokument_Brisi throws.
const QString kIzvorDokumentiProcedures = QStringLiteral("Baza");

// One name serves twice: "KomId" reads the procedure parameter "@KomId" and fills the placeholder
// ":KomId" in the SQL. A placeholder must therefore be spelled exactly like its parameter without
// the "@".
Sql::Vez ceoDokumentiProcedures(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.pInt(QLatin1Char('@') + QLatin1String(ime))};
}
// Text longer than sirina is cut without an error. The code is cut to 5 characters both when
// stored and when looked up, so "ABCDEFG" is saved as "ABCDE" and a search for "ABCDEFG" still
// finds it. A new width has to change in the writes and in the lookups together.
Sql::Vez tekstDokumentiProcedures(const PozivProcedure& p, const char* ime, int sirina) {
    return {QLatin1String(ime), p.pText(QLatin1Char('@') + QLatin1String(ime)).left(sirina)};
}
// Flags are stored as -1 for true and 0 for false, the same values kTip gives back.
Sql::Vez logickiDokumentiProcedures(const PozivProcedure& p, const char* ime) {
    return {QLatin1String(ime), p.p(QLatin1Char('@') + QLatin1String(ime)).toBool() ? -1 : 0};
}

// Saves the handlers below from wrapping each name in QLatin1String.
void regDokumentiProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// A type with the active firm's settings; a firm without a settings row transfers everything
// and numbers over all stock locations.
const QString kTip = QStringLiteral(
    "SELECT d.Dok_Id, d.Dok_Sifra, d.Dok_Naziv, d.Dok_Oznaka, d.Dok_ISO_Oznaka, d.Dok_Sys, "
    "CASE WHEN COALESCE(kd.Kd_Iskljuciti_Prenos, 0) = 0 THEN -1 ELSE 0 END AS Prenos, "
    "CASE WHEN COALESCE(kd.Kd_Iskljuciti_Prenos_Stavki, 0) = 0 THEN -1 ELSE 0 END AS "
    "Prenos_Stavke, "
    "CASE WHEN COALESCE(kd.Kd_Br_Dok_Po_Lageru, 0) = 0 THEN 0 ELSE -1 END AS Kd_Br_Dok_Po_Lageru");
// The firm's condition belongs to the join and not to a WHERE: there it would drop the types for
// which the firm has no settings row, and the COALESCE defaults in kTip would never apply. kTip
// stops inside the column list, so a caller can add columns before this part.
const QString kIzTipa = QStringLiteral(
    " FROM Dokument d LEFT JOIN Komitenti_Dokumenti kd ON kd.Dok_Id = d.Dok_Id AND kd.Kom_Id = "
    ":KomId");

// The same five columns as a real line list, without rows, so readers that ask for "Kol_Ul" or
// "Pros_Cena" by name work for a code that has no lines.
RecordSet prazneStavke() {
    return RecordSet::napravi({{QStringLiteral("Sifra"), AdoTip::adVarWChar, 50},
                               {QStringLiteral("Kol_Ul"), AdoTip::adDouble, 8},
                               {QStringLiteral("Kol_Izl"), AdoTip::adDouble, 8},
                               {QStringLiteral("Pros_Cena"), AdoTip::adDouble, 8},
                               {QStringLiteral("Prod_Cena"), AdoTip::adDouble, 8}});
}

// Finds the line source by the document code and lets it read the lines of the active firm's
// document. An unregistered code, or a source without a stavke function, gives the empty set and
// no error. The line list and the line check both read through here, so they see the same lines.
RecordSet stavke(const PozivProcedure& p) {
    const StavkeDokumenta::Izvor* izvor =
        StavkeDokumenta::nadji(p.pText(QStringLiteral("@DokOznaka")));
    if (!izvor || !izvor->stavke) return prazneStavke();
    return izvor->stavke(p.db(), p.pInt(QStringLiteral("@KomId")), p.pInt(QStringLiteral("@Id")));
}

}  // namespace

// Only fills the catalogue: no statement runs here, and each lambda reads its parameters when its
// procedure is called. A handler answers with a record set through vratiSkup or a single value
// through postaviIzlaz; Izmeni, Brisi and Podesi just write.
void registrujProcedure() {
    regDokumentiProcedures("s_Dokument_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kTip + kIzTipa + QStringLiteral(" ORDER BY d.Dok_Sifra, d.Dok_Id"),
                           {ceoDokumentiProcedures(p, "KomId")}));
    });
    // The two extra columns go between kTip and kIzTipa, as the first ends in the column list and
    // the second opens with FROM.
    regDokumentiProcedures("s_Dokument_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(kTip + QStringLiteral(", d.Dok_Opis, d.Dok_Tabela") + kIzTipa +
                       QStringLiteral(" WHERE d.Dok_Id = :DokId"),
                   {ceoDokumentiProcedures(p, "KomId"), ceoDokumentiProcedures(p, "DokId")}));
    });
    // The code's type row (its columns only, without the firm's settings): a lookup of the
    // unique code whose columns all keep their declared types, so each read reuses one typed
    // description.
    regDokumentiProcedures("s_Dokument_Vidi_Po_Oznaci", [](PozivProcedure& p) {
        // Built once and reused by each call, which keeps the statement text identical. The lowest
        // Dok_Id wins, the same choice as MIN(Dok_Id) in s_Dokument_Nadji, so both lookups name
        // the same type for a code.
        static const QString sql = QStringLiteral(
            "SELECT Dok_Id, Dok_Sifra, Dok_Naziv, Dok_Oznaka, Dok_ISO_Oznaka, Dok_Sys, Dok_Opis, "
            "Dok_Tabela FROM Dokument WHERE Dok_Oznaka = :Oznaka ORDER BY Dok_Id LIMIT 1");
        p.vratiSkup(p.upit(sql, {tekstDokumentiProcedures(p, "Oznaka", 5)}));
    });
    // Dok_Sys is fixed at 0, so a type added here is not a system type and s_Dokument_Brisi may
    // delete it. RETURNING hands the new id back in the same statement.
    regDokumentiProcedures("s_Dokument_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            QStringLiteral("INSERT INTO Dokument (Dok_Sifra, Dok_Naziv, Dok_Opis, Dok_Oznaka, "
                           "Dok_ISO_Oznaka, Dok_Sys) VALUES (:Sifra, :Naziv, :Opis, :Oznaka, "
                           ":ISOOznaka, 0) RETURNING Dok_Id"),
            {tekstDokumentiProcedures(p, "Sifra", 2), tekstDokumentiProcedures(p, "Naziv", 50),
             tekstDokumentiProcedures(p, "Opis", 255), tekstDokumentiProcedures(p, "Oznaka", 5),
             tekstDokumentiProcedures(p, "ISOOznaka", 50)}));
    });
    // Dok_Sys is not among the columns set, so an edit can't turn a system type into an ordinary
    // one or the reverse.
    regDokumentiProcedures("s_Dokument_Izmeni", [](PozivProcedure& p) {
        p.izvrsi(
            QStringLiteral(
                "UPDATE Dokument SET Dok_Sifra = :Sifra, Dok_Naziv = :Naziv, Dok_Opis = :Opis, "
                "Dok_Oznaka = :Oznaka, Dok_ISO_Oznaka = :ISOOznaka WHERE Dok_Id = :DokId"),
            {tekstDokumentiProcedures(p, "Sifra", 2), tekstDokumentiProcedures(p, "Naziv", 50),
             tekstDokumentiProcedures(p, "Opis", 255), tekstDokumentiProcedures(p, "Oznaka", 5),
             tekstDokumentiProcedures(p, "ISOOznaka", 50), ceoDokumentiProcedures(p, "DokId")});
    });
    // A system type, or one the stock journal names, stays; with a type go its settings and
    // booking elements.
    regDokumentiProcedures("s_Dokument_Brisi", [](PozivProcedure& p) {
        // The two checks and three deletes share this one binding, so each must name its
        // placeholder :DokId.
        const Sql::Vezivanja v{ceoDokumentiProcedures(p, "DokId")};
        // Both refusals come before the first DELETE, so a type that must stay keeps its settings
        // and booking elements too.
        if (p.skalar(QStringLiteral(
                         "SELECT COUNT(*) FROM Dokument WHERE Dok_Id = :DokId AND Dok_Sys <> 0"),
                     v)
                .toLongLong() > 0)
            throw Greska(kIzvorDokumentiProcedures,
                         QStringLiteral("Sistemski dokument se ne moze brisati."));
        // An empty column list means there is no Dnevnik table. The && then skips the count, which
        // would fail on a missing table, and the type counts as unused by the journal.
        if (!Sql::kolone(p.db(), QStringLiteral("Dnevnik")).isEmpty() &&
            p.skalar(QStringLiteral("SELECT COUNT(*) FROM Dnevnik WHERE Dok_Id = :DokId"), v)
                    .toLongLong() > 0)
            throw Greska(kIzvorDokumentiProcedures,
                         QStringLiteral("Dokument postoji u dnevniku knjizenja."));
        // Rows that refer to the type go first and the type itself last, so no statement leaves
        // them pointing at a deleted type.
        p.izvrsi(QStringLiteral("DELETE FROM Komitenti_Dokumenti WHERE Dok_Id = :DokId"), v);
        p.izvrsi(QStringLiteral("DELETE FROM Knjizni_Elementi WHERE Dok_Id = :DokId"), v);
        p.izvrsi(QStringLiteral("DELETE FROM Dokument WHERE Dok_Id = :DokId"), v);
    });
    // MIN over no rows still returns one row holding NULL, so an unknown code gives a NULL output
    // and not a missing one.
    regDokumentiProcedures("s_Dokument_Nadji", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.skalar(QStringLiteral("SELECT MIN(Dok_Id) FROM Dokument WHERE Dok_Oznaka = :Oznaka"),
                     {tekstDokumentiProcedures(p, "Oznaka", 5)}));
    });
    // The ordering puts the lowest Dok_Id first, so the mark belongs to the type that
    // s_Dokument_Nadji returns for the same code.
    regDokumentiProcedures("s_Dokument_Nadji_ISO_Oznaku", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            QStringLiteral("SELECT Dok_ISO_Oznaka FROM Dokument WHERE Dok_Oznaka = :Oznaka "
                           "ORDER BY Dok_Id"),
            {tekstDokumentiProcedures(p, "Oznaka", 5)}));
    });
    // Writes the settings by update first and insert second, with the same five bindings for both.
    // For firm 7 and type 3 the first call updates 0 rows and inserts one; the next call updates
    // that row and inserts nothing.
    regDokumentiProcedures("s_Komitenti_Dokumenti_Podesi", [](PozivProcedure& p) {
        const Sql::Vezivanja v{ceoDokumentiProcedures(p, "DokId"),
                               ceoDokumentiProcedures(p, "KomId"),
                               logickiDokumentiProcedures(p, "IskljucitiPrenos"),
                               logickiDokumentiProcedures(p, "IskljucitiPrenosStavki"),
                               logickiDokumentiProcedures(p, "BrDokPoLageru")};
        const int n =
            p.izvrsi(QStringLiteral(
                         "UPDATE Komitenti_Dokumenti SET Kd_Iskljuciti_Prenos = :IskljucitiPrenos, "
                         "Kd_Iskljuciti_Prenos_Stavki = :IskljucitiPrenosStavki, "
                         "Kd_Br_Dok_Po_Lageru = :BrDokPoLageru "
                         "WHERE Dok_Id = :DokId AND Kom_Id = :KomId"),
                     v);
        // n has to count the rows matched, even when the values stay the same; otherwise saving
        // unchanged settings would insert a second row.
        if (n == 0)
            p.izvrsi(
                QStringLiteral(
                    "INSERT INTO Komitenti_Dokumenti (Dok_Id, Kom_Id, Kd_Iskljuciti_Prenos, "
                    "Kd_Iskljuciti_Prenos_Stavki, Kd_Br_Dok_Po_Lageru) VALUES (:DokId, :KomId, "
                    ":IskljucitiPrenos, :IskljucitiPrenosStavki, :BrDokPoLageru)"),
                v);
    });
    regDokumentiProcedures("s_Dokument_Knjizni_Elementi_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QStringLiteral("SELECT Ke_Id, Ke_Naziv, Ke_Opis FROM Knjizni_Elementi "
                                          "WHERE Dok_Id = :DokId ORDER BY Ke_Id"),
                           {ceoDokumentiProcedures(p, "DokId")}));
    });
    regDokumentiProcedures("s_Dok_Stavke_Lista", [](PozivProcedure& p) { p.vratiSkup(stavke(p)); });
    // Hundreds: a line with quantity 0; tens: purchase price 0; units: selling price 0.
    regDokumentiProcedures("s_Proveri_Stavke_Dokumenta", [](PozivProcedure& p) {
        RecordSet rs = stavke(p);
        // Each flag stays set once one line has raised it, so the result doesn't depend on the
        // order of lines. A document without lines gives 0.
        bool kolicina = false, nabavna = false, prodajna = false;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            const double ul = rs.value(QStringLiteral("Kol_Ul")).toDouble();
            const double izl = rs.value(QStringLiteral("Kol_Izl")).toDouble();
            // A line normally moves goods one way, so one empty quantity is fine and only a line
            // with both at 0 counts. A NULL converts to 0 and counts as zero, here and in the
            // prices.
            kolicina = kolicina || (ul == 0 && izl == 0);
            nabavna = nabavna || rs.value(QStringLiteral("Pros_Cena")).toDouble() == 0;
            prodajna = prodajna || rs.value(QStringLiteral("Prod_Cena")).toDouble() == 0;
        }
        // The digits are independent. Lines with quantity 5, purchase 10, selling 0 and quantity
        // 0, purchase 8, selling 12 give 100 + 0 + 1 = 101.
        p.postaviIzlaz((kolicina ? 100 : 0) + (nabavna ? 10 : 0) + (prodajna ? 1 : 0));
    });
    regDokumentiProcedures("s_Dokument_Lista_Po_Stopama", [](PozivProcedure& p) {
        const StavkeDokumenta::Izvor* izvor =
            StavkeDokumenta::nadji(p.pText(QStringLiteral("@Dok")));
        // A source may supply lines without supplying a list by tax rate, so the function is
        // tested as well as the source.
        if (izvor && izvor->poStopama) {
            p.vratiSkup(izvor->poStopama(
                p.db(), p.pInt(QStringLiteral("@KomId")), p.pInt(QStringLiteral("@ZlgId")),
                p.pDatum(QStringLiteral("@Od")), p.pDatum(QStringLiteral("@Do"))));
            return;
        }
        // The empty set still carries the list's columns, so a reader can address them by name.
        RecordSet rs =
            RecordSet::napravi({{QStringLiteral("Datum"), AdoTip::adDate, 8},
                                {QStringLiteral("Osnov"), AdoTip::adVarWChar, 100},
                                {QStringLiteral("Nabavna_Vrednost"), AdoTip::adDouble, 8},
                                {QStringLiteral("RuC"), AdoTip::adDouble, 8},
                                {QStringLiteral("Prodajna_Vrednost_Bez_PDV"), AdoTip::adDouble, 8},
                                {QStringLiteral("Poreska_Stopa"), AdoTip::adDouble, 8},
                                {QStringLiteral("Iznos_Poreza"), AdoTip::adDouble, 8},
                                {QStringLiteral("Prodajna_Vrednost"), AdoTip::adDouble, 8}});
        p.vratiSkup(rs);
    });
}

}  // namespace zorel::stock::dokumenti

namespace zorel::StavkeDokumenta {
namespace {
// Created on first use, so a registration made during static initialisation finds the registry
// ready whatever the order of the source files.
Upisnik<QString, Izvor>& izvori() {
    static Upisnik<QString, Izvor> r(QStringLiteral("StavkeDokumenta"));
    return r;
}
}  // namespace

void registruj(const QString& kod, Izvor izvor) { izvori().registruj(kod, std::move(izvor)); }
void odjavi(const QString& kod) { izvori().odjavi(kod); }
// Gives a pointer, not a copy, and null for an unregistered code; the callers above test it and
// use it at once.
const Izvor* nadji(const QString& kod) { return izvori().nadji(kod); }
QStringList kodovi() {
    QStringList r;
    for (const auto& [k, i] : izvori().unosi()) r << k;
    return r;
}

}  // namespace zorel::StavkeDokumenta
