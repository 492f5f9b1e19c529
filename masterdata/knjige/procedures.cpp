// The procedures of the book catalogue (Knjige, Izdavaci; the scripts are a declared code list).
#include "data/KatalogProcedura.h"
#include "data/ParametriProcedure.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "masterdata/knjige/Pisma.h"
#include "masterdata/sifarnici/Sifarnik.h"

namespace zorel::masterdata::knjige {
namespace {
using namespace ParametriProcedure;

// Stores a procedure under the name callers use to run it; for the ones below, that is the text
// passed to dba_ in clsKnjige.cpp, so a rename has to be made in both.
void regKnjigeProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// The publisher's name: the legal person's when one is set, else the natural person's surname
// and first name.
const char* const kIzdavac =
    "CASE WHEN COALESCE(k.Pl_Id_Izdavac, 0) = 0 THEN fi.FL_PREZIME || ' ' || fi.FL_IME ELSE "
    "pi.Pl_Naziv END";
// Supplies the aliases pi and fi that kIzdavac reads, so the two go together in a query that has
// Knjige as k. Being LEFT JOINs, they keep a book without a publisher, whose name is then NULL.
const char* const kIzdavacSpoj =
    " LEFT JOIN Pravna_Lica pi ON pi.Pl_Id = k.Pl_Id_Izdavac LEFT JOIN Fizicka_Lica fi ON fi.Fl_Id "
    "= k.Fl_Id_Izdavac";

// Shared by s_Knjige_Lista and s_Knjige_Vidi, so a row of the list and a single record carry the
// same book columns. Every name needs the k. prefix, since the joined tables have some of the same
// columns.
const char* const kKoloneKnjigeProcedures =
    "k.Knj_Id, k.Kpis_Id, k.Jz_Id, k.Opr_Id, k.Pl_Id_Izdavac, k.Fl_Id_Izdavac, k.Knj_Naziv, "
    "k.Knj_Autor, "
    "k.Knj_Godina, k.Knj_ISBN, k.Knj_Datum_Promene, k.Knj_Rabat, k.Knj_Popust, k.Knj_Broj_Strana, "
    "k.Knj_Dimenzija, "
    "k.Knj_Opis, k.Knj_Web, k.Knj_Lokacija, k.Knj_Internet_Cena";

// Gives both the INSERT and the UPDATE their bindings. Each name is at once the parameter sent by
// zapisKnjige in clsKnjige.cpp and the placeholder in the SQL, and the text lengths repeat the
// ones there; a new column therefore needs a change in both builders and both statements.
Sql::Vezivanja zapisKnjigeProcedures(const PozivProcedure& p) {
    return {ceo(p, "KnjId"),
            id(p, "Kpis"),
            id(p, "JzId"),
            id(p, "OprId"),
            id(p, "PlIdIzdavac"),
            id(p, "FlIdIzdavac"),
            tekst(p, "Naziv", 150),
            tekst(p, "Autor", 150),
            ceo(p, "Godina"),
            tekst(p, "ISBN", 20),
            {s("DatumPromene"),
             p.p(s("DatumPromene"))},  // as given: the change keeps even the zero date
            broj(p, "Rabat"),
            broj(p, "Popust"),
            ceo(p, "BrojStrana"),
            ceo(p, "Dimenzija"),
            tekst(p, "Opis", 3000),
            logicki(p, "Web"),
            tekst(p, "Lokacija", 30),
            broj(p, "InternetCena")};
}

// The stock of books in one location.
QString zaliha(const char* dodatno) {
    // dodatno is put into the SELECT list as it stands, so it must be empty or begin with a comma,
    // and should be a fixed text. Stanje is the quantity in less the quantity out: 10 in and 3 out
    // give 7. The INNER JOIN on Knjige leaves out stock of articles that are not books, while rows
    // with a stock of 0 stay in.
    return s("SELECT k.Knj_Id, r.Rob_Sifra, r.Rob_NAZIV, k.Knj_Autor, ") + QLatin1String(kIzdavac) +
           s(" AS Izdavac, r.Rob_Cena, k.Knj_Popust, k.Knj_Rabat, sl.Slg_Prod_Cen, "
             "sl.Slg_Pros_Cen, "
             "sl.Slg_Kol_Ul - sl.Slg_Kol_Izl AS Stanje") +
           QLatin1String(dodatno) +
           s(" FROM Stv_Lag sl INNER JOIN Knjige k ON k.Knj_Id = sl.Rob_Id INNER JOIN Roba r ON "
             "r.Rob_Id = k.Knj_Id") +
           QLatin1String(kIzdavacSpoj) + s(" WHERE sl.Zlg_Id = :ZlgId ORDER BY r.Rob_Sifra");
}

}  // namespace

// Has to run before the first call of a procedure by name, as the catalogue learns the names here.
void registrujProcedure() {
    ::zorel::sifarnici::registruj(KnjizevnaPisma());

    // The firm's books; an id of 0 filters nothing, and web 2 takes every book.
    regKnjigeProcedures("s_Knjige_Lista", [](PozivProcedure& p) {
        // The firm is bound first because its condition is always in the WHERE clause; the filters
        // add to this list.
        Sql::Vezivanja v{ceo(p, "KomId")};
        QString w;
        // Adds the condition and its binding together, or neither for a value of 0 or below, so no
        // placeholder is left without a value. GrpId 5 with JzId 0 gives " AND r.Grp_Id = :GrpId"
        // and one binding. The names are joined into the SQL as text, so they must stay fixed
        // strings like those below.
        const auto filter = [&](const char* par, const char* kolona) {
            if (p.pInt(QLatin1String(par)) <= 0) return;
            w += s(" AND ") + QLatin1String(kolona) + s(" = :") + QLatin1String(par);
            v.push_back(ceo(p, par));
        };
        filter("GrpId", "r.Grp_Id");
        filter("GrpIdKategorija", "r.Grp_Id_Kategorija");
        // The producer is a property of the article (r) and the publisher one of the book (k), so
        // these two pairs of filters read different tables.
        filter("PlId", "r.Pl_Id_Proizvodjac");
        filter("FlId", "r.Fl_Id_Proizvodjac");
        filter("PlIdIzdavac", "k.Pl_Id_Izdavac");
        filter("FlIdIzdavac", "k.Fl_Id_Izdavac");
        filter("PisId", "k.Kpis_Id");
        filter("JzId", "k.Jz_Id");
        filter("OprId", "k.Opr_Id");
        // 0 takes the books not marked for the web and 1 the marked ones, where any stored value
        // other than 0 counts as marked. Another number adds no condition.
        const int web = p.pInt(s("Web"));
        if (web == 0) w += s(" AND k.Knj_Web = 0");
        if (web == 1) w += s(" AND k.Knj_Web <> 0");
        // w follows the condition on the firm, which is why each of its pieces starts with AND.
        // Knj_Id in the ORDER BY settles the order of books whose articles share a code.
        p.vratiSkup(
            p.upit(s("SELECT ") + QLatin1String(kKoloneKnjigeProcedures) +
                       s(", r.Rob_Sifra, r.Rob_NAZIV, r.Rob_Cena, COALESCE(po.Por_Stopa, 0) AS "
                         "Por_Stopa, ") +
                       QLatin1String(kIzdavac) +
                       s(" AS Izdavac FROM Knjige k INNER JOIN Roba r ON r.Rob_Id = k.Knj_Id "
                         "LEFT JOIN Porezi po ON po.Por_Id = r.Por_Id") +
                       QLatin1String(kIzdavacSpoj) + s(" WHERE r.Kom_Id = :KomId") + w +
                       s(" ORDER BY r.Rob_Sifra, k.Knj_Id"),
                   v));
    });
    regKnjigeProcedures("s_Knjige_Vidi", [](PozivProcedure& p) {
        // The script, language and Oprema are LEFT JOINs, so a book with one of them unset still
        // returns its row, with NULL as that name.
        p.vratiSkup(p.upit(
            s("SELECT ") + QLatin1String(kKoloneKnjigeProcedures) +
                s(", kp.Kpis_Naziv AS Kpis_NAZIV, jz.Jz_Naziv, op.Opr_Naziv AS Opr_NAZIV, ") +
                QLatin1String(kIzdavac) +
                s(" AS Izdavac FROM Knjige k LEFT JOIN Knjizevna_Pisma kp ON kp.Kpis_Id = "
                  "k.Kpis_Id "
                  "LEFT JOIN Jezici jz ON jz.Jz_Id = k.Jz_Id LEFT JOIN Oprema op ON op.Opr_Id = "
                  "k.Opr_Id") +
                QLatin1String(kIzdavacSpoj) + s(" WHERE k.Knj_Id = :KnjId"),
            {ceo(p, "KnjId")}));
    });
    regKnjigeProcedures("s_Knjige_Dodaj", [](PozivProcedure& p) {
        p.izvrsi(s("INSERT INTO Knjige (Knj_Id, Kpis_Id, Jz_Id, Opr_Id, Pl_Id_Izdavac, "
                   "Fl_Id_Izdavac, Knj_Naziv, "
                   "Knj_Autor, Knj_Godina, Knj_ISBN, Knj_Datum_Promene, Knj_Rabat, Knj_Popust, "
                   "Knj_Broj_Strana, "
                   "Knj_Dimenzija, Knj_Opis, Knj_Web, Knj_Lokacija, Knj_Internet_Cena) VALUES "
                   "(:KnjId, :Kpis, :JzId, "
                   ":OprId, :PlIdIzdavac, :FlIdIzdavac, :Naziv, :Autor, :Godina, :ISBN, "
                   ":DatumPromene, :Rabat, "
                   ":Popust, :BrojStrana, :Dimenzija, :Opis, :Web, :Lokacija, :InternetCena)"),
                 zapisKnjigeProcedures(p));
        // The key is the article's id chosen by the caller, not one generated by the table, so it
        // is returned as it came.
        p.postaviIzlaz(p.pInt(s("KnjId")));
    });
    regKnjigeProcedures("s_Knjige_Izmeni", [](PozivProcedure& p) {
        // The key appears in the WHERE clause alone, so a change cannot move a book to another
        // article.
        p.postaviIzlaz(p.izvrsi(
            s("UPDATE Knjige SET Kpis_Id = :Kpis, Jz_Id = :JzId, Opr_Id = :OprId, "
              "Pl_Id_Izdavac = :PlIdIzdavac, Fl_Id_Izdavac = :FlIdIzdavac, Knj_Naziv = :Naziv, "
              "Knj_Autor = :Autor, Knj_Godina = :Godina, Knj_ISBN = :ISBN, "
              "Knj_Datum_Promene = :DatumPromene, Knj_Rabat = :Rabat, Knj_Popust = :Popust, "
              "Knj_Broj_Strana = :BrojStrana, Knj_Dimenzija = :Dimenzija, Knj_Opis = :Opis, "
              "Knj_Web = :Web, Knj_Lokacija = :Lokacija, Knj_Internet_Cena = :InternetCena "
              "WHERE Knj_Id = :KnjId"),
            zapisKnjigeProcedures(p)));
    });
    regKnjigeProcedures("s_Knjige_Brisi", [](PozivProcedure& p) {
        // The co-publishers go first, as their rows point at the book and would be left behind
        // without it. The result handed back is that of the second DELETE, so a book without
        // co-publishers gives the same answer as one with them.
        p.izvrsi(s("DELETE FROM Izdavaci WHERE Knj_Id = :KnjId"), {ceo(p, "KnjId")});
        p.postaviIzlaz(p.izvrsi(s("DELETE FROM Knjige WHERE Knj_Id = :KnjId"), {ceo(p, "KnjId")}));
    });
    regKnjigeProcedures("s_Knjige_Zaliha_Lista", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(zaliha(""), {ceo(p, "ZlgId")}));
    });
    regKnjigeProcedures("s_Knjige_Zaliha_Za_Velna_Lista", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(zaliha(", k.Knj_ISBN, k.Knj_Godina, k.Knj_Lokacija"), {ceo(p, "ZlgId")}));
    });
    // The firm's books that name an author, by author (the period and percentage are the
    // caller's, for the authors' fees computed from the list).
    regKnjigeProcedures("s_Knjige_Autorski_Lista", [](PozivProcedure& p) {
        // COALESCE turns a missing author into an empty text, so one comparison drops both.
        // Sorting by author puts each author's books next to each other.
        p.vratiSkup(p.upit(
            s("SELECT k.Knj_Id, r.Rob_Sifra, r.Rob_NAZIV, k.Knj_Autor, r.Rob_Cena FROM Knjige k "
              "INNER JOIN Roba r ON r.Rob_Id = k.Knj_Id WHERE r.Kom_Id = :KomId AND "
              "COALESCE(k.Knj_Autor, '') <> '' ORDER BY k.Knj_Autor, r.Rob_Sifra"),
            {ceo(p, "KomId")}));
    });

    regKnjigeProcedures("s_Izdavaci_Lista", [](PozivProcedure& p) {
        // A co-publisher needs its row in Pravna_Lica to be listed, but not a place: MES_NAZIV is
        // NULL when there is none. Sorting by Izd_Id keeps the order in which the keys were given.
        p.vratiSkup(p.upit(
            s("SELECT i.Izd_Id, i.Pl_Id, pl.Pl_Naziv, m.MES_NAZIV, pl.Pl_Adresa FROM Izdavaci i "
              "INNER JOIN Pravna_Lica pl ON pl.Pl_Id = i.Pl_Id LEFT JOIN Mesta m ON m.Mes_Id = "
              "pl.Mes_Id "
              "WHERE i.Knj_Id = :KnjId ORDER BY i.Izd_Id"),
            {ceo(p, "KnjId")}));
    });
    regKnjigeProcedures("s_Izdavaci_Dodaj", [](PozivProcedure& p) {
        // RETURNING yields the new key in the same statement as the insert, so no second query has
        // to look for it.
        p.postaviIzlaz(p.skalar(
            s("INSERT INTO Izdavaci (Knj_Id, Pl_Id) VALUES (:KnjId, :PlId) RETURNING Izd_Id"),
            {ceo(p, "KnjId"), ceo(p, "PlId")}));
    });
    regKnjigeProcedures("s_Izdavaci_Brisi", [](PozivProcedure& p) {
        // Removes one co-publisher by the link's own key; s_Knjige_Brisi removes all those of a
        // book by Knj_Id.
        p.postaviIzlaz(
            p.izvrsi(s("DELETE FROM Izdavaci WHERE Izd_Id = :IzdId"), {ceo(p, "IzdId")}));
    });
}

}  // namespace zorel::masterdata::knjige
