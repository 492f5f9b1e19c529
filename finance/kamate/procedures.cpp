// The procedures of interest calculations: headers (with the debtor's names, the invoice or
// the instalment, and the total interest), lines and typed payments.
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"

namespace zorel::finance::kamate {
namespace {

// The one way into the catalogue for this folder: the name becomes a Latin-1 QString, so names
// have to stay plain literals, and the callable is moved in rather than copied.
void regKamateProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// Looks at the connected database's own column list, so SQL can be built to fit the schema
// present. Letter case is ignored, because databases may report identifiers in another case than
// the one written here.
bool ima(const QSqlDatabase& db, const char* tabela, const char* kolona) {
    return Sql::kolone(db, QLatin1String(tabela))
        .contains(QLatin1String(kolona), Qt::CaseInsensitive);
}

// The header with what the screens show beside it. The loans are a later folder's: without
// their tables the instalment's columns are Null.
QString zaglavljeKamateProcedures(const QSqlDatabase& db) {
    // Both tables are needed, since the loan is reached only through the instalment's Kre_Id.
    // Either way the result has columns named Kre_Partija and Rata_Datum, so readers need no
    // second form. The text ends after the joins, so callers append their own WHERE with a leading
    // space. The LEFT JOINs keep a header that has no company, person, invoice or instalment.
    // Interest comes from a subquery, not a join, so lines don't multiply the header: lines of
    // 120.50 and 79.50 give one row with Kamata 200, and no lines give 0.
    const bool rate = ima(db, "Rate", "Kre_Id") && ima(db, "Krediti", "Kre_Partija");
    return s("SELECT z.*, pl.Pl_Naziv, fl.Fl_Prezime || ' ' || fl.Fl_Ime AS Fl_Naziv, "
             "ir.Zir_Br_Dok, ir.Zir_Datum, ") +
           (rate ? s("kr.Kre_Partija, ra.Rata_Datum, ")
                 : s("NULL AS Kre_Partija, NULL AS Rata_Datum, ")) +
           s("(SELECT COALESCE(SUM(st.Sok_Kamata), 0) FROM Stavke_Obracuna_Kamata st WHERE "
             "st.Zok_Id = z.Zok_Id) AS Kamata FROM Zaglavlja_Obracuna_Kamata z "
             "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
             "LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id "
             "LEFT JOIN Zi_Rac ir ON ir.Zir_Id = z.Zir_Id") +
           (rate ? s(" LEFT JOIN Rate ra ON ra.Rata_Id = z.Rata_Id "
                     "LEFT JOIN Krediti kr ON kr.Kre_Id = ra.Kre_Id")
                 : QString());
}

// The header's values from "@PlId" on, in the order of the add.
Sql::Vezivanja vrednostiKamateProcedures(const PozivProcedure& p) {
    // Values are matched to placeholders by name, which is why the add can append KomId last
    // though its SQL names it first. The add and the change share this list, so a new header
    // column needs an entry here and a place in both statements. Links and dates go through pNull
    // so that they can be stored as NULL, which the LEFT JOINs expect. Interni is written as -1 or
    // 0, and the list tests it with <> 0, so any non-zero value counts as internal.
    return {{s("PlId"), p.pNull(s("@PlId"))},
            {s("FlId"), p.pNull(s("@FlId"))},
            {s("ZirId"), p.pNull(s("@ZirId"))},
            {s("RataId"), p.pNull(s("@RataId"))},
            {s("RedBr"), p.pInt(s("@RedBr"))},
            {s("BrDok"), p.pText(s("@BrDok"))},
            {s("Datum"), p.pNull(s("@Datum"))},
            {s("DatumRacuna"), p.pNull(s("@DatumRacuna"))},
            {s("DatumValute"), p.pNull(s("@DatumValute"))},
            {s("DatumDo"), p.pNull(s("@DatumDo"))},
            {s("Dugovanje"), p.pDouble(s("@Dugovanje"))},
            {s("Placeno"), p.pDouble(s("@Placeno"))},
            {s("Osnova"), p.pDouble(s("@Osnova"))},
            {s("Napomena"), p.pText(s("@Napomena"))},
            {s("Interni"), p.p(s("@Interni")).toBool() ? -1 : 0},
            {s("TipStope"), p.pInt(s("@TipStope"))},
            {s("FiksnaStopa"), p.pDouble(s("@FiksnaStopa"))}};
}

}  // namespace

// Registering touches no database. The lambdas capture nothing and take their connection and
// arguments from the call object, so they can outlive this function. This has to run before a
// procedure is called by name.
void registrujProcedure() {
    regKamateProcedures("s_Zaglavlja_Obracuna_Kamata_Lista", [](PozivProcedure& p) {
        // The flag only chooses between two fixed comparisons; the firm is a bound value. Zok_Id
        // comes last in the sort so that calculations with equal date and ordinal keep a stable
        // order.
        const bool interni = p.p(s("@Interni")).toBool();
        p.vratiSkup(p.upit(
            zaglavljeKamateProcedures(p.db()) + s(" WHERE z.Kom_Id = :KomId AND z.Zok_Interni ") +
                s(interni ? "<> 0" : "= 0") + s(" ORDER BY z.Zok_Datum, z.Zok_Red_Br, z.Zok_Id"),
            {{s("KomId"), p.pInt(s("@KomId"))}}));
    });
    // Found by key alone, without the firm; an unknown key gives an empty set. The columns are the
    // same as the list's, as both use the same SELECT.
    regKamateProcedures("s_Zaglavlja_Obracuna_Kamata_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(zaglavljeKamateProcedures(p.db()) + s(" WHERE z.Zok_Id = :ZokId"),
                           {{s("ZokId"), p.pInt(s("@ZokId"))}}));
    });
    // Stores the ordinal and number as given, without checking whether they are taken:
    // clsObracunKamata settles that under its lock beforehand. RETURNING hands the new key to the
    // output value.
    regKamateProcedures("s_Zaglavlja_Obracuna_Kamata_Dodaj", [](PozivProcedure& p) {
        Sql::Vezivanja v = vrednostiKamateProcedures(p);
        v.push_back({s("KomId"), p.pInt(s("@KomId"))});
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Zaglavlja_Obracuna_Kamata (Kom_Id, Pl_Id, Fl_Id, Zir_Id, Rata_Id, "
              "Zok_Red_Br, Zok_Br_Dok, Zok_Datum, Zok_Datum_Racuna, Zok_Datum_Valute, "
              "Zok_Datum_Do, Zok_Dugovanje, Zok_Placeno, Zok_Osnova, Zok_Napomena, Zok_Interni, "
              "Zok_Tip_Stope, Zok_Fiksna_Stopa) VALUES (:KomId, :PlId, :FlId, :ZirId, :RataId, "
              ":RedBr, :BrDok, :Datum, :DatumRacuna, :DatumValute, :DatumDo, :Dugovanje, "
              ":Placeno, :Osnova, :Napomena, :Interni, :TipStope, :FiksnaStopa) RETURNING Zok_Id"),
            v));
    });
    regKamateProcedures("s_Zaglavlja_Obracuna_Kamata_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja v = vrednostiKamateProcedures(p);
        // Every header column but Kom_Id is overwritten, so the caller passes the full set of
        // values, not just the changed ones. The calculation stays with its firm.
        v.push_back({s("ZokId"), p.pInt(s("@ZokId"))});
        p.izvrsi(s("UPDATE Zaglavlja_Obracuna_Kamata SET Pl_Id = :PlId, Fl_Id = :FlId, Zir_Id = "
                   ":ZirId, Rata_Id = :RataId, Zok_Red_Br = :RedBr, Zok_Br_Dok = :BrDok, "
                   "Zok_Datum = :Datum, Zok_Datum_Racuna = :DatumRacuna, Zok_Datum_Valute = "
                   ":DatumValute, Zok_Datum_Do = :DatumDo, Zok_Dugovanje = :Dugovanje, "
                   "Zok_Placeno = :Placeno, Zok_Osnova = :Osnova, Zok_Napomena = :Napomena, "
                   "Zok_Interni = :Interni, Zok_Tip_Stope = :TipStope, Zok_Fiksna_Stopa = "
                   ":FiksnaStopa WHERE Zok_Id = :ZokId"),
                 v);
    });
    // The lines and typed payments go with the header (cascade); its agreed rates here.
    regKamateProcedures("s_Zaglavlja_Obracuna_Kamata_Brisi", [](PozivProcedure& p) {
        // One binding serves both deletes. The agreed rates go first, while the header they point
        // to still exists.
        const Sql::Vezivanja v{{s("ZokId"), p.pInt(s("@ZokId"))}};
        p.izvrsi(s("DELETE FROM Kamatne_Stope WHERE Zok_Id = :ZokId"), v);
        p.izvrsi(s("DELETE FROM Zaglavlja_Obracuna_Kamata WHERE Zok_Id = :ZokId"), v);
    });
    // The stretch lines in date order, the opening line (ordinal 0) after them.
    regKamateProcedures("s_Stavke_Obracuna_Kamata_List", [](PozivProcedure& p) {
        // The CASE gives the opening line key 1 and the others 0. Lines with Sok_Id 10, 11, 12 and
        // ordinals 0, 1, 2 come out as 11, 12, 10. Among the stretch lines Sok_Id decides, not
        // Sok_Od, so the date order holds only if they are inserted in date order.
        p.vratiSkup(p.upit(s("SELECT * FROM Stavke_Obracuna_Kamata WHERE Zok_Id = :ZokId ORDER "
                             "BY CASE WHEN Sok_Red_Br = 0 THEN 1 ELSE 0 END, Sok_Id"),
                           {{s("ZokId"), p.pInt(s("@ZokId"))}}));
    });
    regKamateProcedures("s_Stavke_Obracuna_Kamata_Dodaj", [](PozivProcedure& p) {
        // Nothing is calculated here: balances, days, factor and interest arrive finished.
        // Sok_Kamata is what the header's total adds up. UplId and UokId may be NULL, for a line
        // that no payment closes.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Stavke_Obracuna_Kamata (Zok_Id, Upl_Id, Uok_Id, Sok_Red_Br, "
              "Sok_Opis, Sok_Od, Sok_Do, Sok_Stanje_Staro, Sok_Stanje_Novo, Sok_Broj_Dana, "
              "Sok_Kamatna_Stopa, Sok_Uplata, Sok_Konformna_Stopa, Sok_Kamata) VALUES (:ZokId, "
              ":UplId, :UokId, :RedBr, :Opis, :Od, :Do, :StanjeStaro, :StanjeNovo, :BrojDana, "
              ":KamatnaStopa, :Uplata, :KonformnaStopa, :Kamata) RETURNING Sok_Id"),
            {{s("ZokId"), p.pInt(s("@ZokId"))},
             {s("UplId"), p.pNull(s("@UplId"))},
             {s("UokId"), p.pNull(s("@UokId"))},
             {s("RedBr"), p.pInt(s("@RedBr"))},
             {s("Opis"), p.pText(s("@Opis"))},
             {s("Od"), p.pNull(s("@Od"))},
             {s("Do"), p.pNull(s("@Do"))},
             {s("StanjeStaro"), p.pDouble(s("@StanjeStaro"))},
             {s("StanjeNovo"), p.pDouble(s("@StanjeNovo"))},
             {s("BrojDana"), p.pInt(s("@BrojDana"))},
             {s("KamatnaStopa"), p.pDouble(s("@KamatnaStopa"))},
             {s("Uplata"), p.pDouble(s("@Uplata"))},
             {s("KonformnaStopa"), p.pDouble(s("@KonformnaStopa"))},
             {s("Kamata"), p.pDouble(s("@Kamata"))}}));
    });
    // Clears the lines but keeps the header and typed payments, so the calculation can be run
    // again from them. Until new lines are written the header's total reads 0.
    regKamateProcedures("s_Stavke_Obracuna_Kamata_Brisi_Sve", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Stavke_Obracuna_Kamata WHERE Zok_Id = :ZokId"),
                 {{s("ZokId"), p.pInt(s("@ZokId"))}});
    });
    // Payments of the same day follow in the order of their keys.
    regKamateProcedures("s_Uplate_OK_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT Uok_Id, Uok_Datum, Uok_Iznos FROM Uplate_OK WHERE Zok_Id = "
                             ":ZokId ORDER BY Uok_Datum, Uok_Id"),
                           {{s("ZokId"), p.pInt(s("@ZokId"))}}));
    });
    // The date may be stored as NULL.
    regKamateProcedures("s_Uplate_OK_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(s("INSERT INTO Uplate_OK (Zok_Id, Uok_Datum, Uok_Iznos) VALUES "
                                  "(:ZokId, :Datum, :Iznos) RETURNING Uok_Id"),
                                {{s("ZokId"), p.pInt(s("@ZokId"))},
                                 {s("Datum"), p.pNull(s("@Datum"))},
                                 {s("Iznos"), p.pDouble(s("@Iznos"))}}));
    });
    // Zok_Id is not among the changed columns, so a payment can't move to another calculation. The
    // statement writes no statement lines; their figures change when the calculation is run again.
    regKamateProcedures("s_Uplate_OK_Izmeni", [](PozivProcedure& p) {
        p.izvrsi(s("UPDATE Uplate_OK SET Uok_Datum = :Datum, Uok_Iznos = :Iznos WHERE Uok_Id = "
                   ":UokId"),
                 {{s("Datum"), p.pNull(s("@Datum"))},
                  {s("Iznos"), p.pDouble(s("@Iznos"))},
                  {s("UokId"), p.pInt(s("@UokId"))}});
    });
    // Takes the payment's own key, not the calculation's, so the other payments stay.
    regKamateProcedures("s_Uplate_OK_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Uplate_OK WHERE Uok_Id = :UokId"),
                 {{s("UokId"), p.pInt(s("@UokId"))}});
    });
}

}  // namespace zorel::finance::kamate
