// The procedures of the processes and shortcuts: s_Procesi_*, s_Precice_*.
#include "core/prava/UslovPrava.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Tekst.h"

namespace zorel::core::procesi {
namespace {

// The processes a user may use: those one of his roles or organisational units holds the list
// right on, with all their ancestors (UNION also ends the walk on a cycle). :Svi lists every
// process. A child counts as visible when the main window would show it, and only when the
// user gets it himself.
const QString kListaProcesiProcedures =
    QStringLiteral(
        "WITH RECURSIVE dozvoljeni (Proc_Id) AS ("
        " SELECT p.Proc_Id FROM Procesi p"
        " WHERE :Svi <> 0 OR EXISTS (SELECT 1 FROM Prava_Pristupa pp"
        "  WHERE pp.Proc_Id = p.Proc_Id AND pp.Pp_Lista <> 0 AND ") +
    zorel::prava::uslovKorisnika() +
    QStringLiteral(
        ")"
        " UNION"
        " SELECT r.Proc_Id FROM dozvoljeni d"
        " JOIN Procesi c ON c.Proc_Id = d.Proc_Id"
        " JOIN Procesi r ON r.Proc_Id = c.Proc_Id_Roditelj)"
        " SELECT p.Proc_Id, p.Proc_Id_Roditelj, p.Proc_Naziv, p.Proc_Metod, p.Proc_Meni_Rbr,"
        " p.Proc_ToolBar_Rbr, p.Proc_Ikona, p.Proc_Vidljiv_U_Meniju, p.Kls_Id, k.Kls_Ime,"
        " p.Kls_Id_BUS, p.Kls_Id_Baza,"
        " (SELECT COUNT(*) FROM Procesi c JOIN dozvoljeni dc ON dc.Proc_Id = c.Proc_Id"
        "  WHERE c.Proc_Id_Roditelj = p.Proc_Id AND c.Proc_Vidljiv_U_Meniju <> 0"
        "  AND c.Proc_Meni_Rbr > 0) AS Broj_Vidljive_Dece,"
        " p.Proc_Ikona_Indeks, p.Proc_Ikona_Sel_Indeks"
        " FROM Procesi p JOIN dozvoljeni d ON d.Proc_Id = p.Proc_Id"
        " LEFT JOIN Klase k ON k.Kls_Id = p.Kls_Id"
        " ORDER BY p.Proc_Id_Roditelj, p.Proc_Meni_Rbr, p.Proc_Id");

// Klase is joined three times, once for each class column, and with LEFT JOIN, so a process whose
// class column is NULL still gives its row, with NULL as that class's name; an inner join would
// drop it. The alias "Proc_C#" needs its double quotes, since # cannot stand in a plain SQL name.
const QString kVidiProcesiProcedures = QStringLiteral(
    "SELECT p.Proc_Id, p.Proc_Sistemsko_Ime, p.Proc_Naziv, p.Kls_Id, k.Kls_NAZIV,"
    " p.Kls_Id_BUS, b.Kls_NAZIV AS BUS_NAZIV, p.Kls_Id_Baza, z.Kls_NAZIV AS Baza_NAZIV,"
    " p.Proc_Metod, p.Proc_Meni_Rbr, p.Proc_ToolBar_Rbr, p.Proc_Ikona, p.Proc_Vidljiv_U_Meniju,"
    " p.Proc_CSharp AS \"Proc_C#\", p.Proc_Id_Roditelj, p.Proc_Ikona_Indeks,"
    " p.Proc_Ikona_Sel_Indeks"
    " FROM Procesi p"
    " LEFT JOIN Klase k ON k.Kls_Id = p.Kls_Id"
    " LEFT JOIN Klase b ON b.Kls_Id = p.Kls_Id_BUS"
    " LEFT JOIN Klase z ON z.Kls_Id = p.Kls_Id_Baza"
    " WHERE p.Proc_Id = :ProcId");

// Whether the user holds the list right on the process through a role or a unit.
const QString kPravo = QStringLiteral(
                           "SELECT COUNT(*) FROM Prava_Pristupa pp"
                           " WHERE pp.Proc_Id = :ProcId AND pp.Pp_Lista <> 0 AND ") +
                       zorel::prava::uslovKorisnika();

// A text parameter cut to its column's width, as a parameter of that width would be.
QVariant tekstProcesiProcedures(const PozivProcedure& p, const char* ime, int sirina) {
    // A NULL stays NULL and does not become an empty text. Only the excess is dropped: a name of
    // 60 characters with sirina 50 keeps its first 50.
    const QVariant v = p.p(s(ime));
    return v.isNull() ? v : QVariant(v.toString().left(sirina));
}

// The twelve values of s_Procesi_Dodaj and s_Procesi_Izmeni; the parent as given (>= 0).
Sql::Vezivanja vrednostiProcesiProcedures(const PozivProcedure& p) {
    // The keys must match the placeholders of both the INSERT and the UPDATE below, so a renamed
    // key has to change in both. The callers append what differs: :Rod for both and :Id for the
    // update. The class ids go in as plain numbers, and NULLIF in the statements turns a 0 into
    // NULL.
    return {{s("Sis"), tekstProcesiProcedures(p, "@SistemskoIme", 50)},
            {s("Naz"), tekstProcesiProcedures(p, "@Naziv", 70)},
            {s("Met"), tekstProcesiProcedures(p, "@Metod", 100)},
            {s("RbrM"), p.pInt(s("@RbrMeni"))},
            {s("RbrT"), p.pInt(s("@RbrToolBar"))},
            {s("Ik"), tekstProcesiProcedures(p, "@Ikona", 150)},
            {s("Kls"), p.pInt(s("@KlsId"))},
            {s("KlsB"), p.pInt(s("@KlsIdBUS"))},
            {s("KlsD"), p.pInt(s("@KlsIdBaza"))},
            {s("Vid"), p.p(s("@VidljivUMeniju")).toBool()},
            {s("CS"), p.p(s("@C#")).toBool()}};
}

// A parent must exist; under a process itself or one of its descendants the branch would
// leave the tree.
void proveriRoditelja(const PozivProcedure& p, int roditelj, int procId) {
    // Without a positive parent there is no row to look up: for an added process it means the top
    // level, for a changed one that the stored parent stays.
    if (roditelj <= 0) return;
    if (!p.skalar(s("SELECT Proc_Id FROM Procesi WHERE Proc_Id = :r"), {{s("r"), roditelj}})
             .isValid())
        throw Greska(s("Procesi"), s("Nadredjeni proces ne postoji."));
    // s_Procesi_Dodaj passes 0 here: a process without an id has no descendants yet, so no cycle
    // can arise.
    if (procId <= 0) return;
    // Walks from the proposed parent up to the top, the parent itself included, and counts whether
    // procId is met on the way. With 7 under 5 and 5 under 2, moving 5 under 7 collects 7, 5, 2; 5
    // is among them, the count is 1 and the move is refused. Moving 7 under 2 collects only 2 and
    // passes. UNION drops repeated rows, so the walk ends even on stored data that already holds a
    // loop.
    const int krug = p.skalar(s("WITH RECURSIVE preci (Proc_Id, Proc_Id_Roditelj) AS ("
                                " SELECT Proc_Id, Proc_Id_Roditelj FROM Procesi WHERE Proc_Id = :r"
                                " UNION"
                                " SELECT n.Proc_Id, n.Proc_Id_Roditelj FROM preci a"
                                " JOIN Procesi n ON n.Proc_Id = a.Proc_Id_Roditelj)"
                                " SELECT COUNT(*) FROM preci WHERE Proc_Id = :id"),
                              {{s("r"), roditelj}, {s("id"), procId}})
                         .toInt();
    if (krug > 0) throw Greska(s("Procesi"), s("Proces ne moze biti pod samim sobom."));
}

void registrujProcese() {
    KatalogProcedura::registruj(s("s_Procesi_Lista"), [](PozivProcedure& p) {
        const int korId = p.pInt(s("@KorId"));
        Sql::Vezivanja v = zorel::prava::vezivanjaKorisnika(korId);
        // User 0 gives :Svi = 1, which makes the first condition of the recursive query true for
        // every process. Any other id gives 0, and the rights alone decide. The remaining bindings
        // belong to the user condition built into the query's text, so the two must come from the
        // same pair of functions.
        v.push_back({s("Svi"), korId == 0 ? 1 : 0});
        p.vratiSkup(p.upit(kListaProcesiProcedures, v));
    });
    KatalogProcedura::registruj(s("s_Procesi_Vidi"), [](PozivProcedure& p) {
        // An unknown id gives a set without rows, not an error.
        p.vratiSkup(p.upit(kVidiProcesiProcedures, {{s("ProcId"), p.pInt(s("@ProcId"))}}));
    });
    KatalogProcedura::registruj(s("s_Procesi_Dodaj"), [](PozivProcedure& p) {
        // A negative parent is raised to 0, so a top-level process is stored with 0 and not with
        // NULL. s_Procesi_Daj_Id relies on this: it compares the parent with =, which a NULL would
        // never satisfy.
        const int roditelj = qMax(0, p.pInt(s("@ProcRoditeljId")));
        proveriRoditelja(p, roditelj, 0);
        Sql::Vezivanja v = vrednostiProcesiProcedures(p);
        v.push_back({s("Rod"), roditelj});
        // RETURNING hands back the new id from the same statement, so no second query has to
        // search for the row.
        p.postaviIzlaz(
            p.skalar(s("INSERT INTO Procesi (Proc_Sistemsko_Ime, Proc_Naziv, Proc_Metod, "
                       "Proc_Meni_Rbr, Proc_ToolBar_Rbr, Proc_Ikona, Kls_Id, Kls_Id_BUS, "
                       "Kls_Id_Baza, Proc_Vidljiv_U_Meniju, Proc_CSharp, Proc_Id_Roditelj) "
                       "VALUES (:Sis, :Naz, :Met, :RbrM, :RbrT, :Ik, NULLIF(:Kls, 0), "
                       "NULLIF(:KlsB, 0), NULLIF(:KlsD, 0), "
                       ":Vid, :CS, :Rod) RETURNING Proc_Id"),
                     v));
    });
    // A parent of 0 keeps the stored one.
    KatalogProcedura::registruj(s("s_Procesi_Izmeni"), [](PozivProcedure& p) {
        const int id = p.pInt(s("@ProcId"));
        const int roditelj = p.pInt(s("@ProcRoditeljId"));
        // The check comes before the UPDATE, so a refused parent leaves the whole row as it was,
        // the other fields included.
        proveriRoditelja(p, roditelj, id);
        Sql::Vezivanja v = vrednostiProcesiProcedures(p);
        // The empty variant is bound as NULL, and COALESCE then falls back to the stored parent.
        // With 5 stored, a parent of 0 or -1 leaves 5, while 8 replaces it.
        v.push_back({s("Rod"), roditelj > 0 ? QVariant(roditelj) : QVariant()});
        v.push_back({s("Id"), id});
        p.izvrsi(
            s("UPDATE Procesi SET Proc_Sistemsko_Ime = :Sis, Proc_Naziv = :Naz, Proc_Metod = :Met, "
              "Proc_Meni_Rbr = :RbrM, Proc_ToolBar_Rbr = :RbrT, Proc_Ikona = :Ik, Kls_Id = "
              "NULLIF(:Kls, 0), "
              "Kls_Id_BUS = NULLIF(:KlsB, 0), Kls_Id_Baza = NULLIF(:KlsD, 0), "
              "Proc_Vidljiv_U_Meniju = :Vid, "
              "Proc_CSharp = :CS, Proc_Id_Roditelj = COALESCE(:Rod, Proc_Id_Roditelj) "
              "WHERE Proc_Id = :Id"),
            v);
    });
    // A process with children is kept (the children would lose their place in the tree);
    // otherwise it goes with its rights and shortcuts.
    KatalogProcedura::registruj(s("s_Procesi_Brisi"), [](PozivProcedure& p) {
        const Sql::Vezivanja v = {{s("p"), p.pInt(s("@ProcID"))}};
        // The children are looked for before the first DELETE, so a refused process keeps its
        // rights and shortcuts.
        if (p.skalar(s("SELECT MIN(Proc_Id) FROM Procesi WHERE Proc_Id_Roditelj = :p"), v)
                .isValid())
            throw Greska(s("s_Procesi_Brisi"),
                         s("Proces ima podredjene procese i ne moze se obrisati."));
        // The dependent rows go first and the process last, so no step leaves a right or a
        // shortcut pointing at a process that is gone. All the statements share the one binding
        // :p.
        p.izvrsi(s("DELETE FROM Prava_Pristupa WHERE Proc_Id = :p"), v);
        p.izvrsi(s("DELETE FROM Precice WHERE Proc_Id = :p"), v);
        p.izvrsi(s("DELETE FROM Procesi WHERE Proc_Id = :p"), v);
    });
    KatalogProcedura::registruj(s("s_Procesi_Pravo_Pristupa"), [](PozivProcedure& p) {
        const int korId = p.pInt(s("@KorID"));
        Sql::Vezivanja v = zorel::prava::vezivanjaKorisnika(korId);
        v.push_back({s("ProcId"), p.pInt(s("@ProcID"))});
        // Only rights on the process itself count. A process that s_Procesi_Lista includes merely
        // as the ancestor of a permitted one gives 0 here, and user 0 has no special case, as
        // there is no :Svi in this query.
        const int n = p.skalar(kPravo, v).toInt();
        // The number of rights does not matter: 1 and 3 both give -1, which reads as true when
        // converted to a bool.
        p.postaviIzlaz(n > 0 ? -1 : 0);
    });
    // The first process with the system name under the parent (0: the top level); 0 when none.
    KatalogProcedura::registruj(s("s_Procesi_Daj_Id"), [](PozivProcedure& p) {
        // MIN settles duplicates: if processes 14 and 9 have the same system name under one
        // parent, 9 is the answer each time. A negative @ProcId is read as 0, the top level.
        const QVariant id = p.skalar(
            s("SELECT MIN(Proc_Id) FROM Procesi "
              "WHERE Proc_Sistemsko_Ime = :s AND Proc_Id_Roditelj = :r"),
            {{s("s"), p.pText(s("@SistemskoIme"))}, {s("r"), qMax(0, p.pInt(s("@ProcId")))}});
        p.postaviIzlaz(id.isValid() ? id.toInt() : 0);
    });
}

void registrujPrecice() {
    KatalogProcedura::registruj(s("s_Precice_Lista"), [](PozivProcedure& p) {
        // Prc_Id breaks ties, so two shortcuts with the same ordinal keep a fixed order from one
        // reading to the next. The name comes from Procesi at each reading, so a renamed process
        // shows its new name.
        p.vratiSkup(p.upit(s("SELECT pr.Prc_Id, p.Proc_Naziv FROM Precice pr "
                             "JOIN Procesi p ON p.Proc_Id = pr.Proc_Id "
                             "WHERE pr.Kor_Id = :k ORDER BY pr.Prc_Red_Br, pr.Prc_Id"),
                           {{s("k"), p.pInt(s("@KorId"))}}));
    });
    KatalogProcedura::registruj(s("s_Precice_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(s("SELECT Proc_Id, Prc_Red_Br FROM Precice WHERE Prc_Id = :id"),
                           {{s("id"), p.pInt(s("@PrcId"))}}));
    });
    // One shortcut per process and user: an existing one is returned as it is.
    KatalogProcedura::registruj(s("s_Precice_Dodaj"), [](PozivProcedure& p) {
        // The process must stay the first pair: the existence check below takes v.first() as its
        // only binding.
        const Sql::Vezivanja v = {{s("p"), p.pInt(s("@ProcId"))}, {s("k"), p.pInt(s("@KorId"))}};
        const QVariant id =
            p.skalar(s("SELECT Prc_Id FROM Precice WHERE Proc_Id = :p AND Kor_Id = :k"), v);
        // The ordinal given is ignored for an existing shortcut: one stored with 2 and asked for
        // again with 5 keeps 2, and its id is returned. A change of place goes through
        // s_Precice_Izmeni.
        if (id.isValid()) {
            p.postaviIzlaz(id.toInt());
            return;
        }
        // Reached only for a new shortcut. A missing process is refused here, since
        // s_Precice_Lista joins to Procesi and would never show such a row.
        if (!p.skalar(s("SELECT Proc_Id FROM Procesi WHERE Proc_Id = :p"), {v.first()}).isValid())
            throw Greska(s("s_Precice_Dodaj"), s("Proces ne postoji."));
        // v is const and holds just the two keys, so the ordinal is added to a copy for the
        // INSERT.
        Sql::Vezivanja u = v;
        u.push_back({s("r"), p.pInt(s("@RedBr"))});
        p.postaviIzlaz(p.skalar(s("INSERT INTO Precice (Proc_Id, Kor_Id, Prc_Red_Br) VALUES (:p, "
                                  ":k, :r) RETURNING Prc_Id"),
                                u));
    });
    KatalogProcedura::registruj(s("s_Precice_Izmeni"), [](PozivProcedure& p) {
        // Only the ordinal changes; the process and the user of a shortcut stay as they were when
        // it was added. The other shortcuts are not renumbered.
        p.izvrsi(s("UPDATE Precice SET Prc_Red_Br = :r WHERE Prc_Id = :id"),
                 {{s("r"), p.pInt(s("@RedBr"))}, {s("id"), p.pInt(s("@PrcId"))}});
    });
    KatalogProcedura::registruj(s("s_Precice_Brisi"), [](PozivProcedure& p) {
        p.izvrsi(s("DELETE FROM Precice WHERE Prc_Id = :id"), {{s("id"), p.pInt(s("@PrcID"))}});
    });
    // The user's shortcut to the process; 0 when there is none.
    KatalogProcedura::registruj(s("s_Precice_Daj_Id"), [](PozivProcedure& p) {
        // The same pair of keys that s_Precice_Dodaj looks up before it inserts, so a shortcut
        // found here is the one that procedure would return.
        const QVariant id =
            p.skalar(s("SELECT Prc_Id FROM Precice WHERE Proc_Id = :p AND Kor_Id = :k"),
                     {{s("p"), p.pInt(s("@ProcId"))}, {s("k"), p.pInt(s("@KorId"))}});
        p.postaviIzlaz(id.isValid() ? id.toInt() : 0);
    });
}

}  // namespace

// The bodies above run only when a procedure is called; here they are just entered in the
// catalogue under their names, so this has to run before the first call by name.
void registrujProcedure() {
    registrujProcese();
    registrujPrecice();
}

}  // namespace zorel::core::procesi
