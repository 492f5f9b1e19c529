// The procedures of the work orders with operations (Znl_Vrsta 3): headers with the values of
// their material and operation lines, the lines of both kinds, the print lines, and the copy
// that waits for its number ("broj").
#include "core/Sat.h"
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Tekst.h"
#include "production/nalozi/Nalozi.h"

namespace zorel::production::nalozi {
namespace {

using namespace ParametriProcedure;

// The registration for this family; the names must match the text by which callers ask the
// catalogue.
void regProceduresBraven(const char* ime, Procedura p) {
    KatalogProcedura::registruj(s(ime), std::move(p));
}

// The sum of the order's lines that meet the condition, as a subquery tied to the alias n of the
// outer query. The condition goes into the text as it stands, so it is for fixed text from this
// code, not for values. COALESCE turns an order without such lines into 0, so adding the two sums
// does not give Null.
QString vrednostProceduresBraven(const char* uslov) {
    return s("(SELECT COALESCE(SUM(v.Snl_Kolicina * v.Snl_Cena), 0) FROM Stv_Nal v WHERE "
             "v.Znl_Id = n.Znl_Id AND ") +
           QLatin1String(uslov) + s(")");
}

QString zaglavljaProceduresBraven() {
    // A line counts as material by its article and as work by its operation. The total relies on a
    // line having just one of them, since a line with both would enter both sums.
    const QString mat = vrednostProceduresBraven("v.Rob_Id > 0"),
                  rad = vrednostProceduresBraven("v.Op_Id > 0");
    // The total repeats both subqueries because a column's alias cannot be used in the same select
    // list. Materials of 2 * 50 and work of 1 * 30 give 100, 30 and 130. Nothing of this is
    // stored, so the values follow each change of the lines.
    return s("SELECT n.Znl_Id, n.Zlg_Id, n.Pl_Id, n.Znl_Red_Br, n.Znl_Br_Dok, r.Rob_NAZIV, "
             "l.Zlg_Naziv, n.Znl_Datum, n.Znl_Kolicina, n.Znl_Cena, ") +
           mat + s(" AS Vrednost_Materijala, ") + rad + s(" AS Vrednost_Rada, ") + mat + s(" + ") +
           rad +
           s(" AS Vrednost, n.Znl_Proknjizeno_Rob, p.Pl_Naziv, n.Rob_Id, n.Znl_Datum_Od, "
             "n.Znl_Datum_Do FROM Zag_Nal n LEFT JOIN Roba r ON r.Rob_Id = n.Rob_Id "
             "LEFT JOIN Zag_Lag l ON l.Zlg_Id = n.Zlg_Id "
             "LEFT JOIN Pravna_Lica p ON p.Pl_Id = n.Pl_Id ");
}

// Units are joined twice, jo for the operation's and jr for the article's, as a line may have
// either. Missing parts of a person's name count as empty and TRIM takes off the spare space, so a
// line without a person gives an empty text, not Null.
const char* kStavkeProceduresBraven =
    "SELECT s.Snl_Id, s.Znl_Id, s.Zlg_Id, s.Rob_Id, s.Op_Id, s.Fl_Id, s.Snl_Red_Br, "
    "o.Op_Naziv, jo.Jm_Oznaka AS Op_Jm, r.Rob_NAZIV AS Rob_Naziv, jr.Jm_Oznaka AS Rob_Jm, "
    "l.Zlg_Naziv, TRIM(COALESCE(f.FL_PREZIME, '') || ' ' || COALESCE(f.FL_IME, '')) AS Fl_Naziv, "
    "s.Snl_Kolicina, s.Snl_Cena, s.Snl_Kolicina * s.Snl_Cena AS Snl_Vrednost, s.Snl_Datum "
    "FROM Stv_Nal s LEFT JOIN Operacije o ON o.Op_Id = s.Op_Id "
    "LEFT JOIN Jedinice_Mere jo ON jo.Jm_Id = o.Jm_Id LEFT JOIN Roba r ON r.Rob_Id = s.Rob_Id "
    "LEFT JOIN Jedinice_Mere jr ON jr.Jm_Id = r.Jm_Id LEFT JOIN Zag_Lag l ON l.Zlg_Id = s.Zlg_Id "
    "LEFT JOIN Fizicka_Lica f ON f.Fl_Id = s.Fl_Id ";

// The fields common to adding and changing an order. No price is among them: a new order gets
// zeros from its statement and a change leaves the stored prices alone.
Sql::Vezivanja zaglavljeProceduresBraven(const PozivProcedure& p) {
    return {id(p, "PlId"),       id(p, "ZlgId"),        id(p, "RobId"),
            ceo(p, "RedBr"),     tekst(p, "BrDok", 15), datum(p, "Datum"),
            datum(p, "DatumOd"), datum(p, "DatumDo"),   broj(p, "Kolicina")};
}

// The fields common to adding and changing a line. The key differs, so each caller adds its own:
// the order's id for a new line, the line's id for a change.
Sql::Vezivanja stavkaProceduresBraven(const PozivProcedure& p) {
    return {id(p, "ZlgId"),  id(p, "RobId"),      id(p, "OpId"),   id(p, "FlId"),
            ceo(p, "RedBr"), broj(p, "Kolicina"), broj(p, "Cena"), datum(p, "Datum")};
}

}  // namespace

void registrujProcedureBravena() {
    // Kind 3 keeps the short orders, which share Zag_Nal, out of the list.
    regProceduresBraven("s_Zag_Nal_Braven_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(zaglavljaProceduresBraven() + s("WHERE n.Kom_Id = :KomId AND n.Znl_Vrsta = 3 "
                                                   "ORDER BY n.Znl_Datum, n.Znl_Red_Br, n.Znl_Id"),
                   {ceo(p, "KomId")}));
    });
    // Found by the id alone, with no condition on the firm or the kind.
    regProceduresBraven("s_Zag_Nal_Braven_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(zaglavljaProceduresBraven() + s("WHERE n.Znl_Id = :ZnlId"), {ceo(p, "ZnlId")}));
    });
    regProceduresBraven("s_Zag_Nal_Braven_Dodaj", [](PozivProcedure& p) {
        // The firm joins the common fields here; kind 3, zero prices and cleared flags are fixed
        // in the statement, so the order starts unposted.
        Sql::Vezivanja v = zaglavljeProceduresBraven(p);
        v.prepend(ceo(p, "KomId"));
        izlazIliMinus(
            p, p.skalar(s("INSERT INTO Zag_Nal (Kom_Id, Znl_Vrsta, Pl_Id, Zlg_Id, Rob_Id, "
                          "Znl_Red_Br, Znl_Br_Dok, Znl_Datum, Znl_Datum_Od, Znl_Datum_Do, "
                          "Znl_Kolicina, Znl_Cena, Znl_Prod_Cena, Znl_Proknjizeno_Rob, "
                          "Znl_Proknjizeno_Fin, Znl_Storno) VALUES (:KomId, 3, :PlId, :ZlgId, "
                          ":RobId, :RedBr, :BrDok, :Datum, :DatumOd, :DatumDo, :Kolicina, 0, 0, "
                          "0, 0, 0) RETURNING Znl_Id"),
                        v));
    });
    regProceduresBraven("s_Zag_Nal_Braven_Izmeni", [](PozivProcedure& p) {
        // The firm, the kind, the prices and the posted flags are not written, so they stay as
        // stored whatever the caller passes.
        Sql::Vezivanja v = zaglavljeProceduresBraven(p);
        v.push_back(ceo(p, "ZnlId"));
        p.izvrsi(s("UPDATE Zag_Nal SET Pl_Id = :PlId, Zlg_Id = :ZlgId, Rob_Id = :RobId, "
                   "Znl_Red_Br = :RedBr, Znl_Br_Dok = :BrDok, Znl_Datum = :Datum, "
                   "Znl_Datum_Od = :DatumOd, Znl_Datum_Do = :DatumDo, Znl_Kolicina = :Kolicina "
                   "WHERE Znl_Id = :ZnlId"),
                 v);
    });
    // The short orders' delete serves here too: both kinds keep headers in Zag_Nal and lines in
    // Stv_Nal, so an id names one order of either kind.
    regProceduresBraven("s_Zag_Nal_Braven_Brisi", brisiNalog);
    // The copy takes the next ordinal of the firm in its year and waits for its number;
    // it is not posted and its lines are the order's.
    regProceduresBraven("s_Zag_Nal_Braven_Kopiraj", [](PozivProcedure& p) {
        const int znl = p.pInt(s("ZnlId"));
        // An order that is missing or of another kind ends the copy before anything is written,
        // with a Null output and not the -1 of izlazIliMinus.
        const QVariant kom = p.skalar(
            s("SELECT Kom_Id FROM Zag_Nal WHERE Znl_Id = :z AND Znl_Vrsta = 3"), {{s("z"), znl}});
        if (kom.isNull()) return p.postaviIzlaz(QVariant());
        // The copy keeps the date: the next ordinal of its year (the caller holds the lock).
        const QVariant datum =
            p.skalar(s("SELECT Znl_Datum FROM Zag_Nal WHERE Znl_Id = :z"), {{s("z"), znl}});
        // An order without a date has its ordinal looked for in the current year.
        const int godina = datum.isNull() ? Sat::danas().year() : datum.toDateTime().date().year();
        // The range runs from 1 January up to, but not including, the next 1 January, so an order
        // late on 31 December still counts. There is no condition on the kind, so the ordinals of
        // both families count: with 12 on a short order and 7 on one with operations the copy gets
        // 13. The first order of a year gets 1.
        const int redBr =
            p.skalar(s("SELECT COALESCE(MAX(Znl_Red_Br), 0) + 1 FROM Zag_Nal WHERE Kom_Id = :k "
                       "AND Znl_Datum >= :od AND Znl_Datum < :do"),
                     {{s("k"), kom},
                      {s("od"), QDateTime(QDate(godina, 1, 1), QTime(0, 0))},
                      {s("do"), QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))}})
                .toInt();
        // The prices and flags are written as zeros instead of being taken over, so the copy of a
        // posted order starts unposted. RETURNING gives the new id that the lines below need.
        const QVariant novi = p.skalar(
            s("INSERT INTO Zag_Nal (Kom_Id, Znl_Vrsta, Pl_Id, Zlg_Id, Rob_Id, Znl_Red_Br, "
              "Znl_Br_Dok, Znl_Datum, Znl_Datum_Od, Znl_Datum_Do, Znl_Kolicina, Znl_Cena, "
              "Znl_Prod_Cena, Znl_Proknjizeno_Rob, Znl_Proknjizeno_Fin, Znl_Storno) "
              "SELECT Kom_Id, 3, Pl_Id, Zlg_Id, Rob_Id, :rb, 'broj', Znl_Datum, Znl_Datum_Od, "
              "Znl_Datum_Do, Znl_Kolicina, 0, 0, 0, 0, 0 FROM Zag_Nal WHERE Znl_Id = :z "
              "RETURNING Znl_Id"),
            {{s("rb"), redBr}, {s("z"), znl}});
        // Done in one statement, with only the order's id replaced. Ordinals are taken over
        // unchanged, and reading in the order of Snl_Id hands the lines over in the order they
        // were first added.
        p.izvrsi(s("INSERT INTO Stv_Nal (Znl_Id, Zlg_Id, Rob_Id, Op_Id, Fl_Id, Snl_Red_Br, "
                   "Snl_Kolicina, Snl_Cena, Snl_Datum) SELECT :n, Zlg_Id, Rob_Id, Op_Id, Fl_Id, "
                   "Snl_Red_Br, Snl_Kolicina, Snl_Cena, Snl_Datum FROM Stv_Nal WHERE Znl_Id = :z "
                   "ORDER BY Snl_Id"),
                 {{s("n"), novi}, {s("z"), znl}});
        izlazIliMinus(p, novi);
    });
    // Repeated ordinals are told apart by the line's id, so the list comes out the same each time.
    regProceduresBraven("s_Stv_Nal_Braven_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s(kStavkeProceduresBraven) + s("WHERE s.Znl_Id = :ZnlId ORDER BY s.Snl_Red_Br, "
                                                  "s.Snl_Id"),
                   {ceo(p, "ZnlId")}));
    });
    regProceduresBraven("s_Stv_Nal_Braven_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(s(kStavkeProceduresBraven) + s("WHERE s.Snl_Id = :SnlId"), {ceo(p, "SnlId")}));
    });
    regProceduresBraven("s_Stv_Nal_Braven_Lista_Za_Stampu", [](PozivProcedure& p) {
        // ORDER BY 2 sorts by the second column, Operacija: operations (1) come before materials
        // (0), each group by ordinal. A column put in front of it would change the sort without an
        // error. A Null Op_Id falls to ELSE and counts as material. Name and unit come from the
        // operation when it has them, otherwise from the article.
        p.vratiSkup(p.upit(
            s("SELECT s.Snl_Red_Br AS Red_Br, CASE WHEN s.Op_Id > 0 THEN 1 ELSE 0 END AS "
              "Operacija, COALESCE(o.Op_Naziv, r.Rob_NAZIV) AS Naziv, COALESCE(jo.Jm_Oznaka, "
              "jr.Jm_Oznaka) AS Jm, s.Snl_Kolicina AS Kolicina, s.Snl_Cena AS Cena, "
              "s.Snl_Kolicina * s.Snl_Cena AS Vrednost FROM Stv_Nal s "
              "LEFT JOIN Operacije o ON o.Op_Id = s.Op_Id "
              "LEFT JOIN Jedinice_Mere jo ON jo.Jm_Id = o.Jm_Id "
              "LEFT JOIN Roba r ON r.Rob_Id = s.Rob_Id "
              "LEFT JOIN Jedinice_Mere jr ON jr.Jm_Id = r.Jm_Id "
              "WHERE s.Znl_Id = :ZnlId ORDER BY 2 DESC, s.Snl_Red_Br, s.Snl_Id"),
            {ceo(p, "ZnlId")}));
    });
    regProceduresBraven("s_Stv_Nal_Braven_Dodaj", [](PozivProcedure& p) {
        // The order's id goes in front of the common line fields, matching the first placeholder
        // of the insert.
        Sql::Vezivanja v = stavkaProceduresBraven(p);
        v.prepend(ceo(p, "ZnlId"));
        izlazIliMinus(p, p.skalar(s("INSERT INTO Stv_Nal (Znl_Id, Zlg_Id, Rob_Id, Op_Id, Fl_Id, "
                                    "Snl_Red_Br, Snl_Kolicina, Snl_Cena, Snl_Datum) VALUES "
                                    "(:ZnlId, :ZlgId, :RobId, :OpId, :FlId, :RedBr, :Kolicina, "
                                    ":Cena, :Datum) RETURNING Snl_Id"),
                                  v));
    });
    regProceduresBraven("s_Stv_Nal_Braven_Izmeni", [](PozivProcedure& p) {
        Sql::Vezivanja v = stavkaProceduresBraven(p);
        v.push_back(ceo(p, "SnlId"));
        // Znl_Id is not written, so a line stays with its order; an article, operation or person
        // left out by the caller is not kept from the old row.
        p.izvrsi(s("UPDATE Stv_Nal SET Zlg_Id = :ZlgId, Rob_Id = :RobId, Op_Id = :OpId, "
                   "Fl_Id = :FlId, Snl_Red_Br = :RedBr, Snl_Kolicina = :Kolicina, "
                   "Snl_Cena = :Cena, Snl_Datum = :Datum WHERE Snl_Id = :SnlId"),
                 v);
    });
    // The header needs no update afterwards, as its material and work values are summed from the
    // lines when it is read.
    regProceduresBraven("s_Stv_Nal_Braven_Brisi", [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Stv_Nal WHERE Snl_Id = :SnlId"), {ceo(p, "SnlId")});
    });
}

}  // namespace zorel::production::nalozi
