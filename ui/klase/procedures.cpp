// The procedures of the class metadata: s_Klase_*, s_Svojstva_*, s_Prikazi_*, s_Prikaz_Svojstva_*,
// s_Parametri_Klasa_*, s_SQL_Za_Prikaz_*, s_Vrste_Prikaza_*, s_Tipovi_Svojstava_Lista and
// s_Svojstvo_Svojstvo_*.
#include "data/KatalogProcedura.h"
#include "ui/klase/Registracija.h"

namespace zorel::ui::klase {
namespace {

// One procedure: its name, its SQL, and its parameters bound by name ("@KlsId" as ":KlsId").
// A query's rows are returned; an INSERT ... RETURNING gives "@Output"; any other statement
// just runs.
enum class VrstaKlaseProcedures { Skup, Novi, Izvrsi };
// One row of the table below, turned into a catalogue entry by registrujOpis. The kind must fit
// the text: `Novi` needs a RETURNING clause, because the value the statement yields becomes the
// output, while the rows or values of an `Izvrsi` statement are not looked at.
struct Opis {
    const char* ime;
    VrstaKlaseProcedures vrsta;
    const char* sql;
    // Names without a marker. Each one serves both sides, as "@" plus the name in the call and as
    // ":" plus the name in the SQL, so its spelling has to agree with both. The order is free.
    std::vector<const char*> parametri;
};

// Builds the bindings for one call. For "KlsId" it reads the call's "@KlsId" and stores the value
// under plain "KlsId". An empty list gives empty bindings, as for the plain lists that take no
// parameters.
Sql::Vezivanja vezi(const PozivProcedure& p, const std::vector<const char*>& imena) {
    Sql::Vezivanja v;
    for (const char* ime : imena) {
        const QString n = QString::fromLatin1(ime);
        v.push_back({n, p.p(QLatin1Char('@') + n)});
    }
    return v;
}

// Only the head of a query. It selects from the alias `ps` without defining it, so each user must
// append a join of Prikaz_Svojstva as `ps` before its WHERE. The space at the end keeps that join
// apart from the last word. The type is joined with LEFT so that a property with a NULL Ts_Id,
// which is how adding or changing one stores type 0, still appears.
const QString kSvojstvo = QStringLiteral(
    "SELECT s.Svoj_Id, s.Ts_Id, ps.Psv_Id, ps.Psv_Red_Br, s.Svoj_Ime, s.Svoj_Naziv, s.Svoj_Polje, "
    "t.Ts_Opis, "
    "ps.Psv_Labela, ps.Psv_Sirina, ps.Psv_Zbirno, ps.Psv_Grupisati, ps.Psv_Aktivno FROM Svojstva s "
    "LEFT JOIN Tipovi_Svojstava t ON t.Ts_Id = s.Ts_Id ");
// Properties without an order number come last: order numbers 2, NULL, 1 are listed as 1, 2, NULL.
// Without the CASE the place of the NULLs would depend on the engine. Svoj_Id settles ties, so the
// order stays the same between calls. The leading space is needed because this is glued to the end
// of a WHERE.
const QString kRedosled = QStringLiteral(
    " ORDER BY CASE WHEN ps.Psv_Red_Br IS NULL THEN 1 ELSE 0 END, ps.Psv_Red_Br, s.Svoj_Id");

// The procedures that are one fixed statement and need no work on their values. Those that
// assemble their text, run several statements or convert a value are registered in code in
// registrujProcedure. An id of 0 from the caller means "none" where the text has NULLIF(..., 0),
// and is stored as NULL. In s_Svojstva_Izbor a KlsId of 0 means the properties of all classes.
// Entries are found by name, so their order here does not matter.
const Opis kOpisi[] = {
    {"s_Klase_Lista",
     VrstaKlaseProcedures::Skup,
     "SELECT Kls_Id, Kls_Ime, Kls_NAZIV, Kls_Tabela FROM Klase ORDER BY Kls_Ime",
     {}},
    {"s_Klase_Vidi",
     VrstaKlaseProcedures::Skup,
     "SELECT Kls_Id, Kls_Ime, Kls_NAZIV, Kls_Tabela, Kls_Tip FROM Klase WHERE Kls_Id = :KlsId",
     {"KlsId"}},
    {"s_Klase_Dodaj",
     VrstaKlaseProcedures::Novi,
     "INSERT INTO Klase (Kls_Id_Roditelj, Kls_Ime, Kls_NAZIV, Kls_Tabela, Kls_Tip) "
     "VALUES (:KlsIdRoditelj, :Ime, :Naziv, :Tabela, :Tip) RETURNING Kls_Id",
     {"KlsIdRoditelj", "Ime", "Naziv", "Tabela", "Tip"}},
    {"s_Klase_Izmeni",
     VrstaKlaseProcedures::Izvrsi,
     "UPDATE Klase SET Kls_Id_Roditelj = :KlsIdRoditelj, Kls_Ime = :Ime, Kls_NAZIV = :Naziv, "
     "Kls_Tabela = :Tabela, "
     "Kls_Tip = :Tip WHERE Kls_Id = :KlsId",
     {"KlsId", "KlsIdRoditelj", "Ime", "Naziv", "Tabela", "Tip"}},
    {"s_Svojstva_Izbor",
     VrstaKlaseProcedures::Skup,
     "SELECT s.Svoj_Id, s.Svoj_Ime, k.Kls_Ime FROM Svojstva s JOIN Klase k ON k.Kls_Id = s.Kls_Id "
     "WHERE :KlsId = 0 OR s.Kls_Id = :KlsId ORDER BY k.Kls_Ime, s.Svoj_Ime",
     {"KlsId"}},
    {"s_Svojstva_Dodaj",
     VrstaKlaseProcedures::Novi,
     "INSERT INTO Svojstva (Kls_Id, Ts_Id, Svoj_Ime, Svoj_Naziv, Svoj_Polje) "
     "VALUES (:KlsId, NULLIF(:TsId, 0), :Ime, :Naziv, :Polje) RETURNING Svoj_Id",
     {"KlsId", "TsId", "Ime", "Naziv", "Polje"}},
    {"s_Svojstva_Izmeni",
     VrstaKlaseProcedures::Izvrsi,
     "UPDATE Svojstva SET Ts_Id = NULLIF(:TsId, 0), Svoj_Ime = :Ime, Svoj_Naziv = :Naziv, "
     "Svoj_Polje = :Polje "
     "WHERE Svoj_Id = :SvojId",
     {"SvojId", "TsId", "Ime", "Naziv", "Polje"}},
    {"s_Vrste_Prikaza_Lista",
     VrstaKlaseProcedures::Skup,
     "SELECT Vp_Id, Vp_Naziv, Vp_Opis FROM Vrste_Prikaza ORDER BY Vp_Id",
     {}},
    {"s_Tipovi_Svojstava_Lista",
     VrstaKlaseProcedures::Skup,
     "SELECT Ts_Id, Ts_Opis FROM Tipovi_Svojstava ORDER BY Ts_Id",
     {}},
    {"s_Prikaz_Svojstva_Lista",
     VrstaKlaseProcedures::Skup,
     "SELECT ps.Psv_Id, ps.Svoj_Id, ps.Vp_Id, ps.Pri_Id, ps.Psv_Red_Br, ps.Psv_Labela, "
     "ps.Psv_Sirina, ps.Psv_Zbirno, "
     "ps.Psv_Grupisati, ps.Psv_Aktivno, p.Pri_NAZIV FROM Prikaz_Svojstva ps LEFT JOIN Prikazi p ON "
     "p.Pri_Id = ps.Pri_Id "
     "WHERE ps.Svoj_Id = :SvojId AND ps.Vp_Id = :VpId ORDER BY ps.Psv_Id",
     {"SvojId", "VpId"}},
    {"s_Prikaz_Svojstva_Vidi",
     VrstaKlaseProcedures::Skup,
     "SELECT Psv_Id, Svoj_Id, Vp_Id, Pri_Id, Psv_Red_Br, Psv_Labela, Psv_Sirina, Psv_Zbirno, "
     "Psv_Grupisati, "
     "Psv_Aktivno FROM Prikaz_Svojstva WHERE Psv_Id = :PsvId",
     {"PsvId"}},
    // A new view column is shown and not summed.
    {"s_Prikaz_Svojstva_Dodaj",
     VrstaKlaseProcedures::Novi,
     "INSERT INTO Prikaz_Svojstva (Svoj_Id, Vp_Id, Pri_Id, Psv_Red_Br, Psv_Labela, Psv_Sirina, "
     "Psv_Zbirno, "
     "Psv_Grupisati, Psv_Aktivno) VALUES (:SvojId, :VpId, NULLIF(:PriId, 0), :RedBr, :Labela, "
     ":Sirina, 0, :Grupisati, -1) "
     "RETURNING Psv_Id",
     {"SvojId", "VpId", "PriId", "RedBr", "Labela", "Sirina", "Grupisati"}},
    {"s_Prikaz_Svojstva_Izmeni",
     VrstaKlaseProcedures::Izvrsi,
     "UPDATE Prikaz_Svojstva SET Psv_Red_Br = :RedBr, Psv_Labela = :Labela, Psv_Sirina = :Sirina, "
     "Psv_Zbirno = :Zbirno, Psv_Grupisati = :Grupisati, Psv_Aktivno = :Aktivno WHERE Psv_Id = "
     ":PsvId",
     {"PsvId", "RedBr", "Labela", "Sirina", "Zbirno", "Grupisati", "Aktivno"}},
    {"s_Prikaz_Svojstva_Brisi",
     VrstaKlaseProcedures::Izvrsi,
     "DELETE FROM Prikaz_Svojstva WHERE Psv_Id = :PsvId",
     {"PsvId"}},
    // The firm's own parameter comes before a general one of the same name.
    {"s_Parametri_Klasa_Lista",
     VrstaKlaseProcedures::Skup,
     "SELECT Pkl_Id, Kom_Id, Pkl_Naziv, Pkl_Sadrzaj FROM Parametri_Klasa WHERE Kls_Id = :KlsId "
     "AND (Kom_Id = :KomId OR Kom_Id IS NULL OR Kom_Id = 0) "
     "ORDER BY Pkl_Naziv, CASE WHEN Kom_Id = :KomId THEN 0 ELSE 1 END, Pkl_Id",
     {"KlsId", "KomId"}},
    {"s_Parametri_Klasa_Vidi",
     VrstaKlaseProcedures::Skup,
     "SELECT Pkl_Id, Kls_Id, Kom_Id, Pkl_Naziv, Pkl_Sadrzaj FROM Parametri_Klasa WHERE Pkl_Id = "
     ":PklId",
     {"PklId"}},
    {"s_Parametri_Klasa_Dodaj",
     VrstaKlaseProcedures::Novi,
     "INSERT INTO Parametri_Klasa (Kls_Id, Kom_Id, Pkl_Naziv, Pkl_Sadrzaj) VALUES (:KlsId, "
     "NULLIF(:komId, 0), :Naziv, :Sadrzaj) "
     "RETURNING Pkl_Id",
     {"KlsId", "komId", "Naziv", "Sadrzaj"}},
    {"s_Parametri_Klasa_Brisi",
     VrstaKlaseProcedures::Izvrsi,
     "DELETE FROM Parametri_Klasa WHERE Pkl_Id = :PklId",
     {"PklId"}},
    {"s_SQL_Za_Prikaz_Lista",
     VrstaKlaseProcedures::Skup,
     "SELECT Szp_Id, Szp_SQL FROM SQL_Za_Prikaz WHERE Kls_Id = :KlsId AND Vp_Id = :VpId ORDER BY "
     "Szp_Id",
     {"KlsId", "VpId"}},
    {"s_SQL_Za_Prikaz_Vidi",
     VrstaKlaseProcedures::Skup,
     "SELECT Szp_Id, Kls_Id, Vp_Id, Szp_SQL FROM SQL_Za_Prikaz WHERE Szp_Id = :SzpId",
     {"SzpId"}},
    {"s_SQL_Za_Prikaz_Dodaj",
     VrstaKlaseProcedures::Novi,
     "INSERT INTO SQL_Za_Prikaz (Kls_Id, Vp_Id, Szp_SQL) VALUES (:KlsId, :VpId, :SQL) RETURNING "
     "Szp_Id",
     {"KlsId", "VpId", "SQL"}},
    {"s_SQL_Za_Prikaz_Izmeni",
     VrstaKlaseProcedures::Izvrsi,
     "UPDATE SQL_Za_Prikaz SET Szp_SQL = :SQL WHERE Szp_Id = :SzpId",
     {"SzpId", "SQL"}},
    {"s_SQL_Za_Prikaz_Brisi",
     VrstaKlaseProcedures::Izvrsi,
     "DELETE FROM SQL_Za_Prikaz WHERE Szp_Id = :SzpId",
     {"SzpId"}},
    {"s_Svojstva_Vezana_Lista",
     VrstaKlaseProcedures::Skup,
     "SELECT ss.Ss_Id, ss.Svoj_Id_Levo, ss.Svoj_Id_Desno, k.Kls_Id, k.Kls_Ime, s.Svoj_Ime FROM "
     "Svojstvo_Svojstvo ss "
     "JOIN Svojstva s ON s.Svoj_Id = ss.Svoj_Id_Desno JOIN Klase k ON k.Kls_Id = s.Kls_Id "
     "WHERE ss.Svoj_Id_Levo = :SvojId ORDER BY ss.Ss_Id",
     {"SvojId"}},
    {"s_Svojstvo_Svojstvo_Dodaj",
     VrstaKlaseProcedures::Novi,
     "INSERT INTO Svojstvo_Svojstvo (Tv_Id, Svoj_Id_Levo, Svoj_Id_Desno) VALUES (:TvId, "
     ":SvojIdLevo, :SvojIdDesno) "
     "RETURNING Ss_Id",
     {"TvId", "SvojIdLevo", "SvojIdDesno"}},
    {"s_Svojstvo_Svojstvo_Brisi",
     VrstaKlaseProcedures::Izvrsi,
     "DELETE FROM Svojstvo_Svojstvo WHERE Ss_Id = :SsId",
     {"SsId"}},
    {"s_Prikazi_Lista",
     VrstaKlaseProcedures::Skup,
     "SELECT Pri_Id, Pri_NAZIV, Pri_Opis, Pri_SQL FROM Prikazi WHERE Kls_Id = :KlsId AND Vp_Id = "
     ":VpId ORDER BY Pri_Id",
     {"KlsId", "VpId"}},
    {"s_Prikazi_Vidi",
     VrstaKlaseProcedures::Skup,
     "SELECT Pri_NAZIV, Pri_Opis, Pri_SQL FROM Prikazi WHERE Pri_Id = :PriId",
     {"PriId"}},
    {"s_Prikazi_Dodaj",
     VrstaKlaseProcedures::Novi,
     "INSERT INTO Prikazi (Kls_Id, Vp_Id, Pri_NAZIV, Pri_Opis, Pri_SQL) VALUES (:KlsId, :VpId, "
     ":Naziv, :Opis, :SQL) "
     "RETURNING Pri_Id",
     {"KlsId", "VpId", "Naziv", "Opis", "SQL"}},
    {"s_Prikazi_Izmeni",
     VrstaKlaseProcedures::Izvrsi,
     "UPDATE Prikazi SET Pri_NAZIV = :Naziv, Pri_Opis = :Opis, Pri_SQL = :SQL WHERE Pri_Id = "
     ":PriId",
     {"PriId", "Naziv", "Opis", "SQL"}},
};

// Turns one table row into a catalogue entry. The handler outlives this call, so it captures its
// own copies of the text, names and kind instead of a reference to `o`.
void registrujOpis(const Opis& o) {
    const QString sql = QString::fromLatin1(o.sql);
    const std::vector<const char*> parametri = o.parametri;
    const VrstaKlaseProcedures vrsta = o.vrsta;
    KatalogProcedura::registruj(QString::fromLatin1(o.ime),
                                [sql, parametri, vrsta](PozivProcedure& p) {
                                    // Read inside the handler, not at registration, because each
                                    // call brings its own values.
                                    const Sql::Vezivanja v = vezi(p, parametri);
                                    // There is no default branch, so a compiler that checks enum
                                    // switches can point out a kind without a case. Such a kind
                                    // would otherwise run nothing and return nothing.
                                    switch (vrsta) {
                                        case VrstaKlaseProcedures::Skup:
                                            p.vratiSkup(p.upit(sql, v));
                                            break;
                                        case VrstaKlaseProcedures::Novi:
                                            // Reading the scalar is what runs the INSERT, so it
                                            // must happen exactly once per call. A second read
                                            // would add a second row.
                                            p.postaviIzlaz(p.skalar(sql, v));
                                            break;
                                        case VrstaKlaseProcedures::Izvrsi:
                                            // The result is dropped, so an UPDATE or DELETE whose
                                            // id matches no row ends like one that changed a row.
                                            p.izvrsi(sql, v);
                                            break;
                                    }
                                });
}

// A scalar id found by a name, -1 when there is none.
void registrujNalazac(const char* ime, const char* sql) {
    const QString s = QString::fromLatin1(sql);
    KatalogProcedura::registruj(QString::fromLatin1(ime), [s](PozivProcedure& p) {
        // Both names are bound for either lookup, though each text uses only one: `:Ime` for
        // classes, `:Naziv` for view kinds. This lets one handler serve both, and it relies on a
        // spare binding being accepted.
        const QVariant id = p.skalar(s, {{QStringLiteral("Ime"), p.p(QStringLiteral("@Ime"))},
                                         {QStringLiteral("Naziv"), p.p(QStringLiteral("@Naziv"))}});
        // A found id such as 7 goes out unchanged. A null scalar becomes -1, so the caller gets a
        // number in both cases and can test for it.
        p.postaviIzlaz(id.isNull() ? QVariant(-1) : id);
    });
}

}  // namespace

// Fills the catalogue, and has to run before the first call of any of these procedures. It reads
// kOpisi, which is built during static initialisation, so it must not be called from the
// initialiser of a global in another source file, where the table might not exist yet.
void registrujProcedure() {
    for (const Opis& o : kOpisi) registrujOpis(o);
    registrujNalazac("s_Klase_Daj_Id", "SELECT Kls_Id FROM Klase WHERE Kls_Ime = :Ime");
    registrujNalazac("s_Vrste_Prikaza_Daj_Id",
                     "SELECT Vp_Id FROM Vrste_Prikaza WHERE Vp_Naziv = :Naziv");

    // Makes the handler for both property lists, which differ only in the join. Take properties 1,
    // 2 and 3, of which only 2 has a column in the view: LEFT gives three rows, with the `ps`
    // fields NULL for 1 and 3, and INNER gives only property 2. The view kind and view are tested
    // in the ON part on purpose. In the WHERE they would reject the NULL rows and make LEFT behave
    // as INNER.
    const auto svojstva = [](bool saSvima) {
        // The flag is captured by value because the inner handler is kept in the catalogue after
        // the outer lambda has returned. A reference would dangle.
        return [saSvima](PozivProcedure& p) {
            p.vratiSkup(
                p.upit(kSvojstvo + (saSvima ? QStringLiteral("LEFT") : QStringLiteral("INNER")) +
                           QStringLiteral(
                               " JOIN Prikaz_Svojstva ps ON ps.Svoj_Id = s.Svoj_Id AND "
                               "ps.Vp_Id = :VpId AND ps.Pri_Id = :PriId WHERE s.Kls_Id = :KlsId") +
                           kRedosled,
                       {{QStringLiteral("KlsId"), p.p(QStringLiteral("@KlsId"))},
                        {QStringLiteral("VpId"), p.p(QStringLiteral("@VpId"))},
                        {QStringLiteral("PriId"), p.p(QStringLiteral("@PriId"))}}));
        };
    };
    // The full list, with every property of the class whether or not the view has a column for it.
    KatalogProcedura::registruj(QStringLiteral("s_Svojstva_Lista"), svojstva(true));
    KatalogProcedura::registruj(QStringLiteral("s_Svojstva_Lista_Po_Vrsti_Prikaza"),
                                svojstva(false));
    // The same fields as the lists, for one property. LEFT keeps the row when the property has no
    // column in the given view. Psv_Id is then NULL, which tells that case from an existing
    // column.
    KatalogProcedura::registruj(QStringLiteral("s_Svojstva_Vidi"), [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(kSvojstvo +
                       QStringLiteral(
                           "LEFT JOIN Prikaz_Svojstva ps ON ps.Svoj_Id = s.Svoj_Id AND "
                           "ps.Vp_Id = :VpId AND ps.Pri_Id = :PriId WHERE s.Svoj_Id = :SvojId") +
                       kRedosled,
                   {{QStringLiteral("SvojId"), p.p(QStringLiteral("@SvojId"))},
                    {QStringLiteral("VpId"), p.p(QStringLiteral("@VpId"))},
                    {QStringLiteral("PriId"), p.p(QStringLiteral("@PriId"))}}));
    });

    // Deletes take what hangs on the row with it (one procedure, one transaction).
    KatalogProcedura::registruj(QStringLiteral("s_Klase_Brisi"), [](PozivProcedure& p) {
        // One set of bindings serves all the statements below, since `:KlsId` is the only
        // parameter in each of them. A name used twice in a text is still bound once.
        const Sql::Vezivanja v{{QStringLiteral("KlsId"), p.p(QStringLiteral("@KlsId"))}};
        // Links go first, because the subqueries find them through Svojstva, which is emptied for
        // this class further down. Both sides are tested: a link from another class's property to
        // one of this class would otherwise be left pointing at a deleted row.
        p.izvrsi(
            QStringLiteral(
                "DELETE FROM Svojstvo_Svojstvo WHERE Svoj_Id_Levo IN (SELECT Svoj_Id FROM Svojstva "
                "WHERE Kls_Id = :KlsId) OR Svoj_Id_Desno IN (SELECT Svoj_Id FROM Svojstva WHERE "
                "Kls_Id = :KlsId)"),
            v);
        // A view column can belong to the class through its property or through its view. The
        // second test catches a column that shows another class's property in a view of this
        // class. Both subqueries need Svojstva and Prikazi still filled, so this also comes before
        // the loop.
        p.izvrsi(QStringLiteral("DELETE FROM Prikaz_Svojstva WHERE Svoj_Id IN (SELECT Svoj_Id FROM "
                                "Svojstva WHERE Kls_Id = :KlsId) "
                                "OR Pri_Id IN (SELECT Pri_Id FROM Prikazi WHERE Kls_Id = :KlsId)"),
                 v);
        // Each of these tables has its own Kls_Id, so one text fits them all. Klase is last, after
        // the rows that carry its id. The table name is joined into the text because SQL cannot
        // bind a name as a parameter; it comes only from this fixed list.
        for (const char* t : {"Svojstva", "Prikazi", "Parametri_Klasa", "SQL_Za_Prikaz", "Klase"})
            p.izvrsi(QStringLiteral("DELETE FROM ") + QLatin1String(t) +
                         QStringLiteral(" WHERE Kls_Id = :KlsId"),
                     v);
    });
    KatalogProcedura::registruj(QStringLiteral("s_Svojstva_Brisi"), [](PozivProcedure& p) {
        const Sql::Vezivanja v{{QStringLiteral("SvojId"), p.p(QStringLiteral("@SvojId"))}};
        // The property may stand on either side of a link, so both columns are tested. The
        // property row itself is deleted last, after everything that refers to it.
        p.izvrsi(QStringLiteral("DELETE FROM Svojstvo_Svojstvo WHERE Svoj_Id_Levo = :SvojId OR "
                                "Svoj_Id_Desno = :SvojId"),
                 v);
        p.izvrsi(QStringLiteral("DELETE FROM Prikaz_Svojstva WHERE Svoj_Id = :SvojId"), v);
        p.izvrsi(QStringLiteral("DELETE FROM Svojstva WHERE Svoj_Id = :SvojId"), v);
    });
    KatalogProcedura::registruj(QStringLiteral("s_Prikazi_Brisi"), [](PozivProcedure& p) {
        const Sql::Vezivanja v{{QStringLiteral("PriId"), p.p(QStringLiteral("@PriId"))}};
        // Removes the columns placed in this view before the view itself. The properties they show
        // stay, as do their columns in other views.
        p.izvrsi(QStringLiteral("DELETE FROM Prikaz_Svojstva WHERE Pri_Id = :PriId"), v);
        p.izvrsi(QStringLiteral("DELETE FROM Prikazi WHERE Pri_Id = :PriId"), v);
    });

    // A general parameter belongs to no firm.
    KatalogProcedura::registruj(QStringLiteral("s_Parametri_Klasa_Izmeni"), [](PozivProcedure& p) {
        // Any nonzero number counts as true, including the -1 used for true in these tables.
        const bool opsti = p.p(QStringLiteral("@OpstiParametar")).toBool();
        // Each edit writes the owner again, not just the content. A null or 0 firm id ends as
        // NULL, which makes the parameter general. Editing a general one with the flag off gives
        // it to the firm in "@KomId". The class and the name are not changed.
        p.izvrsi(QStringLiteral("UPDATE Parametri_Klasa SET Kom_Id = NULLIF(:KomId, 0), "
                                "Pkl_Sadrzaj = :Sadrzaj WHERE Pkl_Id = :PklId"),
                 {{QStringLiteral("KomId"), opsti ? QVariant() : p.p(QStringLiteral("@KomId"))},
                  {QStringLiteral("Sadrzaj"), p.p(QStringLiteral("@Sadrzaj"))},
                  {QStringLiteral("PklId"), p.p(QStringLiteral("@PklId"))}});
    });
    // The firm's own content, else the general one; "" when neither is set.
    KatalogProcedura::registruj(
        QStringLiteral("s_Parametri_Klasa_Daj_Sadrzaj"), [](PozivProcedure& p) {
            // Both NULL and 0 in Kom_Id mark a general parameter. The CASE puts the firm's own row
            // first: for firm 3, with "A" stored under NULL and "B" under 3, the rows come as B,
            // A. Pkl_Id then decides between rows of equal rank, with the oldest id first.
            RecordSet rs =
                p.upit(QStringLiteral(
                           "SELECT pk.Pkl_Sadrzaj FROM Parametri_Klasa pk JOIN Klase k ON k.Kls_Id "
                           "= pk.Kls_Id "
                           "WHERE k.Kls_Ime = :Klasa AND pk.Pkl_Naziv = :Naziv "
                           "AND (pk.Kom_Id = :KomId OR pk.Kom_Id IS NULL OR pk.Kom_Id = 0) "
                           "ORDER BY CASE WHEN pk.Kom_Id = :KomId THEN 0 ELSE 1 END, pk.Pkl_Id"),
                       {{QStringLiteral("Klasa"), p.p(QStringLiteral("@Klasa"))},
                        {QStringLiteral("Naziv"), p.p(QStringLiteral("@Naziv"))},
                        {QStringLiteral("KomId"), p.p(QStringLiteral("@KomId"))}});
            // Only the first row is read, so it alone decides: a firm's row with NULL content
            // gives "" even when a general row follows. Eof is tested before the value, since an
            // empty result has no row to read from.
            p.postaviIzlaz(rs.Eof() || rs.value(0).isNull() ? QString() : rs.value(0).toString());
        });
    // Inserts or replaces the one text of the class and kind.
    KatalogProcedura::registruj(QStringLiteral("s_SQL_Za_Prikaz_Azuriraj"), [](PozivProcedure& p) {
        // The same three bindings fit both the UPDATE and the INSERT.
        const Sql::Vezivanja v{{QStringLiteral("KlsId"), p.p(QStringLiteral("@KlsId"))},
                               {QStringLiteral("VpId"), p.p(QStringLiteral("@VpId"))},
                               {QStringLiteral("SQL"), p.p(QStringLiteral("@SQL"))}};
        // The update runs first and its row count decides: 0 means the pair of class and kind has
        // no text yet, so one is inserted. An existing row keeps its Szp_Id, which a delete
        // followed by an insert would change. No output is set, so the caller does not learn the
        // id of a new row here.
        if (p.izvrsi(QStringLiteral("UPDATE SQL_Za_Prikaz SET Szp_SQL = :SQL WHERE Kls_Id = :KlsId "
                                    "AND Vp_Id = :VpId"),
                     v) == 0)
            p.izvrsi(QStringLiteral("INSERT INTO SQL_Za_Prikaz (Kls_Id, Vp_Id, Szp_SQL) VALUES "
                                    "(:KlsId, :VpId, :SQL)"),
                     v);
    });
}

}  // namespace zorel::ui::klase
