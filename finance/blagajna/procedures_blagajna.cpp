// The procedures of the cash desk's documents and lines. A document is of one firm and one of
// its two cash desks (Zblg_Blagajna_Bonova); deleting a document or a line takes its lines'
// payment links with it.
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "finance/uplate/Zatvaranje.h"

namespace zorel::finance::blagajna {
namespace {

void regProceduresBlagajna(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

Sql::Vez vez(const char* ime, const QVariant& v) { return {QLatin1String(ime), v}; }
// Serves the references to a firm, a person and a movement kind. The reading queries LEFT JOIN
// those tables, so a row without one of them is still listed.
Sql::Vez id(const PozivProcedure& p, const char* ime) {
    return vez(ime, p.pNull(s("@") + QLatin1String(ime)));
}
Sql::Vez ceoProceduresBlagajna(const PozivProcedure& p, const char* ime) {
    return vez(ime, p.pInt(s("@") + QLatin1String(ime)));
}
Sql::Vez tekstProceduresBlagajna(const PozivProcedure& p, const char* ime, int sirina) {
    return vez(ime, p.pText(s("@") + QLatin1String(ime)).left(sirina));
}
// The flag is stored as -1 for the voucher desk and 0 for the ordinary one. Inserts and filters
// both take it from here, which keeps them in step.
Sql::Vez kasa(const PozivProcedure& p) {
    return vez("Bon", p.p(s("@BlagajnaBonova")).toBool() ? -1 : 0);
}
Sql::Vez datum(const PozivProcedure& p, const char* ime) {
    return vez(ime, p.pNull(s("@") + QLatin1String(ime)));
}
// The day of @Datum and the next one.
Sql::Vezivanja dan(const PozivProcedure& p) {
    // The time of day is dropped, so any moment of the day gives the same bounds.
    const QDate d = p.pDatum(s("@Datum")).date();
    // The range is half open: for 10 May it runs from 10 May 00:00 up to, but not including, 11
    // May 00:00. A document dated 23:59:59 is in, and one at the next midnight belongs to the next
    // day. The balance procedure relies on "Od" being first in the list.
    return {vez("Od", d.startOfDay()), vez("Do", d.addDays(1).startOfDay())};
}

// The totals are subqueries so that a document stays one row however many lines it has. One
// without lines shows 0 and not NULL.
const QString kZaglavlja = QStringLiteral(
    "SELECT z.Zblg_Id, z.Pl_Id, z.Fl_Id, z.Zblg_Red_Br, z.Zblg_Br_Dok, p.Pl_Naziv, "
    "f.FL_PREZIME || ' ' || f.FL_IME AS Fl_Naziv, z.Zblg_Opis, z.Zblg_Datum, z.Zblg_Vreme, "
    "COALESCE((SELECT SUM(s.Sblg_Uplata) FROM Stv_Blag s WHERE s.Zblg_Id = z.Zblg_Id), 0) AS "
    "Zblg_Uplata, COALESCE((SELECT SUM(s.Sblg_Isplata) FROM Stv_Blag s WHERE s.Zblg_Id = "
    "z.Zblg_Id), 0) AS Zblg_Isplata, z.Zblg_Proknjizeno_Fin FROM Zag_Blag z LEFT JOIN "
    "Pravna_Lica p ON p.Pl_Id = z.Pl_Id LEFT JOIN Fizicka_Lica f ON f.Fl_Id = z.Fl_Id");

// A firm's name wins over a person's as the partner. The sums of the payment links have no
// COALESCE, so a line without links shows NULL, which differs from links that add up to 0. As
// subqueries they also keep the line single: links of 100 and 50 give one row with 150, where a
// join would give two rows.
const QString kStavke = QStringLiteral(
    "SELECT s.Sblg_Id, s.Vbp_Id, s.Pl_Id, s.Fl_Id, s.Sblg_Red_Br, v.Vbp_NAZIV, "
    "COALESCE(p.Pl_Naziv, f.FL_PREZIME || ' ' || f.FL_IME) AS Partner, s.Sblg_Uplata, "
    "s.Sblg_Isplata, s.Sblg_Napomena, (SELECT SUM(u.Upl_Duguje) FROM Uplate u WHERE u.Sblg_Id = "
    "s.Sblg_Id) AS Upl_Duguje, (SELECT SUM(u.Upl_Potrazuje) FROM Uplate u WHERE u.Sblg_Id = "
    "s.Sblg_Id) AS Upl_Potrazuje FROM Stv_Blag s LEFT JOIN Vrste_Blagajnickih_Promena v ON "
    "v.Vbp_Id = s.Vbp_Id LEFT JOIN Pravna_Lica p ON p.Pl_Id = s.Pl_Id LEFT JOIN Fizicka_Lica f "
    "ON f.Fl_Id = s.Fl_Id");

// The payment links of the cash lines that `stavke` selects (a subquery of Sblg_Id), with the
// ordinals of the incoming and outgoing invoices they pay, grouped by line.
void vezeStavki(PozivProcedure& p, const QString& stavke, const Sql::Vezivanja& v) {
    // The returned columns are pasted straight after u.Upl_Id, so they must bring their own
    // leading comma, and the joins must refer to the payments by the alias u.
    const Zatvaranje::Spojevi z =
        Zatvaranje::spojevi(p.db(), {s("Zur"), s("Zir")}, Zatvaranje::RedniBroj);
    // RacuniBlagajne reads a line's links as a run of rows with the same Sblg_Id, so the sort by
    // line is required: unsorted, a line's run would break off early. Upl_Id then fixes the order
    // in which the invoices appear in the text.
    p.vratiSkup(p.upit(s("SELECT u.Sblg_Id, u.Upl_Id") + z.kolone + s(" FROM Uplate u") +
                           z.spojevi + s(" WHERE u.Sblg_Id IN (") + stavke +
                           s(") ORDER BY u.Sblg_Id, u.Upl_Id"),
                       v));
}

}  // namespace

// clsBlagajna calls these procedures by name, so the compiler can't catch a name or parameter that
// differs between the two places.
void registrujProcedureBlagajne() {
    regProceduresBlagajna("s_Zag_Blag_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kZaglavlja + s(" WHERE z.Kom_Id = :KomId AND z.Zblg_Blagajna_Bonova = "
                                          ":Bon ORDER BY z.Zblg_Datum, z.Zblg_Red_Br, z.Zblg_Id"),
                           {ceoProceduresBlagajna(p, "KomId"), kasa(p)}));
    });
    regProceduresBlagajna("s_Zag_Blag_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kZaglavlja + s(" WHERE z.Zblg_Id = :ZblgId"),
                           {ceoProceduresBlagajna(p, "ZblgId")}));
    });
    regProceduresBlagajna("s_Zag_Blag_Dodaj", [](PozivProcedure& p) {
        // The literal 0 for Zblg_Proknjizeno_Fin makes every new document start as unposted,
        // whatever the caller passes.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Zag_Blag (Kom_Id, Zblg_Blagajna_Bonova, Pl_Id, Fl_Id, Zblg_Red_Br, "
              "Zblg_Br_Dok, Zblg_Datum, Zblg_Vreme, Zblg_Opis, Zblg_Proknjizeno_Fin) VALUES "
              "(:KomId, :Bon, :PlId, :FlId, :RedBr, :BrDok, :Datum, :Vreme, :Opis, 0) "
              "RETURNING Zblg_Id"),
            {ceoProceduresBlagajna(p, "KomId"), kasa(p), id(p, "PlId"), id(p, "FlId"),
             ceoProceduresBlagajna(p, "RedBr"), tekstProceduresBlagajna(p, "BrDok", 20),
             datum(p, "Datum"), datum(p, "Vreme"), tekstProceduresBlagajna(p, "Opis", 200)}));
    });
    regProceduresBlagajna("s_Zag_Blag_Izmeni", [](PozivProcedure& p) {
        // The firm, the cash desk and the posting flag are not in the list, so a change can't move
        // a document to the other desk or alter whether it is posted.
        p.izvrsi(s("UPDATE Zag_Blag SET Pl_Id = :PlId, Fl_Id = :FlId, Zblg_Red_Br = :RedBr, "
                   "Zblg_Br_Dok = :BrDok, Zblg_Datum = :Datum, Zblg_Vreme = :Vreme, Zblg_Opis = "
                   ":Opis WHERE Zblg_Id = :ZblgId"),
                 {id(p, "PlId"), id(p, "FlId"), ceoProceduresBlagajna(p, "RedBr"),
                  tekstProceduresBlagajna(p, "BrDok", 20), datum(p, "Datum"), datum(p, "Vreme"),
                  tekstProceduresBlagajna(p, "Opis", 200), ceoProceduresBlagajna(p, "ZblgId")});
    });
    regProceduresBlagajna("s_Zag_Blag_Brisi", [](PozivProcedure& p) {
        const Sql::Vezivanja v{ceoProceduresBlagajna(p, "ZblgId")};
        // Must come first: the links are found through the document's lines, and once those were
        // gone the subquery would select nothing and the links would stay behind.
        p.izvrsi(s("DELETE FROM Uplate WHERE Sblg_Id IN (SELECT Sblg_Id FROM Stv_Blag WHERE "
                   "Zblg_Id = :ZblgId)"),
                 v);
        p.izvrsi(s("DELETE FROM Stv_Blag WHERE Zblg_Id = :ZblgId"), v);
        p.izvrsi(s("DELETE FROM Zag_Blag WHERE Zblg_Id = :ZblgId"), v);
    });
    regProceduresBlagajna("s_Stv_Blag_Lista", [](PozivProcedure& p) {
        // Sblg_Id settles the order of lines that share an ordinal, so the list doesn't shuffle
        // between calls.
        p.vratiSkup(p.upit(kStavke + s(" WHERE s.Zblg_Id = :ZblgId ORDER BY s.Sblg_Red_Br, "
                                       "s.Sblg_Id"),
                           {ceoProceduresBlagajna(p, "ZblgId")}));
    });
    regProceduresBlagajna("s_Stv_Blag_Vidi", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(kStavke + s(" WHERE s.Sblg_Id = :SblgId"),
                           {ceoProceduresBlagajna(p, "SblgId")}));
    });
    regProceduresBlagajna("s_Stv_Blag_Dodaj", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Stv_Blag (Zblg_Id, Vbp_Id, Pl_Id, Fl_Id, Sblg_Red_Br, Sblg_Uplata, "
              "Sblg_Isplata, Sblg_Napomena) VALUES (:ZblgId, :VbpId, :PlId, :FlId, :RedBr, "
              ":Uplata, :Isplata, :Napomena) RETURNING Sblg_Id"),
            {ceoProceduresBlagajna(p, "ZblgId"), id(p, "VbpId"), id(p, "PlId"), id(p, "FlId"),
             ceoProceduresBlagajna(p, "RedBr"), vez("Uplata", p.pDouble(s("@Uplata"))),
             vez("Isplata", p.pDouble(s("@Isplata"))),
             tekstProceduresBlagajna(p, "Napomena", 150)}));
    });
    regProceduresBlagajna("s_Stv_Blag_Izmeni", [](PozivProcedure& p) {
        // Zblg_Id is not changed, so a line stays in its document. Its payment links are not
        // touched either, even when the amounts change.
        p.izvrsi(s("UPDATE Stv_Blag SET Vbp_Id = :VbpId, Pl_Id = :PlId, Fl_Id = :FlId, "
                   "Sblg_Red_Br = :RedBr, Sblg_Uplata = :Uplata, Sblg_Isplata = :Isplata, "
                   "Sblg_Napomena = :Napomena WHERE Sblg_Id = :SblgId"),
                 {id(p, "VbpId"), id(p, "PlId"), id(p, "FlId"), ceoProceduresBlagajna(p, "RedBr"),
                  vez("Uplata", p.pDouble(s("@Uplata"))), vez("Isplata", p.pDouble(s("@Isplata"))),
                  tekstProceduresBlagajna(p, "Napomena", 150), ceoProceduresBlagajna(p, "SblgId")});
    });
    regProceduresBlagajna("s_Stv_Blag_Brisi", [](PozivProcedure& p) {
        const Sql::Vezivanja v{ceoProceduresBlagajna(p, "SblgId")};
        // The links go before the line they refer to. The ordinals of the document's other lines
        // are left as they are, so a gap may remain.
        p.izvrsi(s("DELETE FROM Uplate WHERE Sblg_Id = :SblgId"), v);
        p.izvrsi(s("DELETE FROM Stv_Blag WHERE Sblg_Id = :SblgId"), v);
    });
    regProceduresBlagajna("s_Stv_Blag_Dnevnik", [](PozivProcedure& p) {
        Sql::Vezivanja v = dan(p);
        v << ceoProceduresBlagajna(p, "KomId") << kasa(p);
        // The day is that of the document, as lines have no date here. An undated document never
        // appears, because a comparison with NULL is not true. Sorting by document before line
        // keeps each document's lines together.
        p.vratiSkup(p.upit(
            s("SELECT s.Sblg_Id, z.Zblg_Br_Dok, v.Vbp_NAZIV, s.Sblg_Napomena, s.Sblg_Uplata, "
              "s.Sblg_Isplata FROM Stv_Blag s INNER JOIN Zag_Blag z ON z.Zblg_Id = s.Zblg_Id "
              "LEFT JOIN Vrste_Blagajnickih_Promena v ON v.Vbp_Id = s.Vbp_Id WHERE z.Kom_Id = "
              ":KomId AND z.Zblg_Blagajna_Bonova = :Bon AND z.Zblg_Datum >= :Od AND "
              "z.Zblg_Datum < :Do ORDER BY z.Zblg_Red_Br, z.Zblg_Id, s.Sblg_Red_Br, s.Sblg_Id"),
            v));
    });
    regProceduresBlagajna("s_Uplate_Lista_Po_Dokumentu_Blagajne", [](PozivProcedure& p) {
        // The subquery is pasted into the larger query, so its placeholder is bound by the list
        // passed beside it.
        vezeStavki(p, s("SELECT Sblg_Id FROM Stv_Blag WHERE Zblg_Id = :ZblgId"),
                   {ceoProceduresBlagajna(p, "ZblgId")});
    });
    regProceduresBlagajna("s_Uplate_Lista_Po_Danu_Blagajne", [](PozivProcedure& p) {
        Sql::Vezivanja v = dan(p);
        v << ceoProceduresBlagajna(p, "KomId") << kasa(p);
        // Uses the same conditions as the journal, so the links read cover exactly the lines the
        // journal shows for that day and desk.
        vezeStavki(p,
                   s("SELECT s.Sblg_Id FROM Stv_Blag s INNER JOIN Zag_Blag z ON z.Zblg_Id = "
                     "s.Zblg_Id WHERE z.Kom_Id = :KomId AND z.Zblg_Blagajna_Bonova = :Bon AND "
                     "z.Zblg_Datum >= :Od AND z.Zblg_Datum < :Do"),
                   v);
    });
    // The balance of every document up to the day; the receipts and payments of the day alone.
    regProceduresBlagajna("s_Stv_Blag_Stanje", [](PozivProcedure& p) {
        Sql::Vezivanja v = dan(p);
        // Gives the start of the day a second name, because the query needs it twice. It takes the
        // first entry of the list; if dan put "Do" first, Isplata would count from the next
        // midnight, which the WHERE excludes, and would be 0 every time.
        v << ceoProceduresBlagajna(p, "KomId") << kasa(p) << vez("Od2", v.first().vrednost);
        // The WHERE sets the upper bound for all three sums, so the CASE tests only the start of
        // the day. With 1000 received and 200 paid yesterday, and 300 received and 50 paid today,
        // Stanje is 1050, Uplata 300 and Isplata 50. The outer COALESCE turns the NULL of an empty
        // sum into 0, so a desk without documents still gives one row of zeros.
        p.vratiSkup(p.upit(
            s("SELECT COALESCE(SUM(COALESCE(s.Sblg_Uplata, 0) - COALESCE(s.Sblg_Isplata, 0)), 0) "
              "AS Stanje, COALESCE(SUM(CASE WHEN z.Zblg_Datum >= :Od THEN s.Sblg_Uplata END), 0) "
              "AS Uplata, COALESCE(SUM(CASE WHEN z.Zblg_Datum >= :Od2 THEN s.Sblg_Isplata END), 0) "
              "AS Isplata FROM Stv_Blag s INNER JOIN Zag_Blag z ON z.Zblg_Id = s.Zblg_Id WHERE "
              "z.Kom_Id = :KomId AND z.Zblg_Blagajna_Bonova = :Bon AND z.Zblg_Datum < :Do"),
            v));
    });
}

}  // namespace zorel::finance::blagajna
