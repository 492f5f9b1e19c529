/*
 * Registers under fixed names the SQL procedures that list, load, add, change, delete, copy and
 * look up rows of Zag_Lag. Each one reads its "@" parameters from the PozivProcedure it is given,
 * builds a statement with bound values, and answers with a row set (vratiSkup) or a single value
 * (postaviIzlaz); a refusal is a thrown Greska. The filtered lists gather condition texts and
 * bindings side by side, let the class's own conditions be appended, and join them with AND at the
 * end. Add and change share one routine for columns and values, which relies on each placeholder
 * being named after its column. The procedures share only constant tables, so calls leave nothing
 * behind for one another here.
 */
#include "stock/lokacije/procedures.h"

#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/Sql.h"
#include "stock/lokacije/clsZLG.h"
#include "ui/admin/katalog/Katalog.h"

#include <QDateTime>

namespace zorel::stock::lokacije {
namespace {

// The source given to each Greska thrown in this file.
const QString kIzvorLokacijeProcedures = QStringLiteral("Baza");

// Takes the lambda by value and moves it on into the catalogue. The name is the key by which the
// procedure is called, so renaming one here has to go together with its callers.
void regLokacijeProcedures(const char* ime, Procedura p) {
    KatalogProcedura::registruj(QLatin1String(ime), std::move(p));
}

// The names a location list carries from the tables it links to.
const QString kIzbor = QStringLiteral(
    "SELECT Zag_Lag.*, Pravna_Lica.Pl_Sifra AS Pl_Sifra, Pravna_Lica.Pl_Stara_Sifra AS "
    "Pl_Stara_Sifra, "
    "Pravna_Lica.Pl_Naziv AS Pl_Naziv, "
    "Fizicka_Lica.Fl_Prezime || ' ' || Fizicka_Lica.Fl_Ime AS Fl_Naziv, "
    "Organizacione_Jedinice.Oj_Naziv AS Oj_Naziv, Mesta.Mes_Naziv AS Mes_Naziv, "
    "Mesta.Mes_Oznaka AS Mes_Oznaka "
    "FROM Zag_Lag "
    "LEFT JOIN Pravna_Lica ON Pravna_Lica.Pl_Id = Zag_Lag.Pl_Id "
    "LEFT JOIN Fizicka_Lica ON Fizicka_Lica.Fl_Id = Zag_Lag.Fl_Id "
    "LEFT JOIN Organizacione_Jedinice ON Organizacione_Jedinice.Oj_Id = Zag_Lag.Oj_Id "
    "LEFT JOIN Mesta ON Mesta.Mes_Id = Zag_Lag.Mes_Id");

// One location with the names of its links (the discount store's name as Diskont).
const QString kJedan = QStringLiteral(
    "SELECT Zag_Lag.*, Pravna_Lica.Pl_Naziv AS Pl_Naziv, "
    "Fizicka_Lica.Fl_Prezime || ' ' || Fizicka_Lica.Fl_Ime AS Fl_Naziv, "
    "Organizacione_Jedinice.Oj_Naziv AS Oj_Naziv, d.Zlg_Naziv AS Diskont, "
    "Mesta.Mes_Naziv AS Mes_Naziv, Mesta.Mes_Oznaka AS Mes_Oznaka "
    "FROM Zag_Lag "
    "LEFT JOIN Pravna_Lica ON Pravna_Lica.Pl_Id = Zag_Lag.Pl_Id "
    "LEFT JOIN Fizicka_Lica ON Fizicka_Lica.Fl_Id = Zag_Lag.Fl_Id "
    "LEFT JOIN Organizacione_Jedinice ON Organizacione_Jedinice.Oj_Id = Zag_Lag.Oj_Id "
    "LEFT JOIN Zag_Lag d ON d.Zlg_Id = Zag_Lag.Zlg_Id_Diskont "
    "LEFT JOIN Mesta ON Mesta.Mes_Id = Zag_Lag.Mes_Id "
    "WHERE Zag_Lag.Zlg_Id = :ZlgId");

// The same on the transfer database, without the person.
const QString kJedanZaPrenos = QStringLiteral(
    "SELECT Zag_Lag.*, Pravna_Lica.Pl_Naziv AS Pl_Naziv, "
    "Organizacione_Jedinice.Oj_Naziv AS Oj_Naziv, d.Zlg_Naziv AS Diskont, "
    "Mesta.Mes_Naziv AS Mes_Naziv "
    "FROM Zag_Lag "
    "LEFT JOIN Pravna_Lica ON Pravna_Lica.Pl_Id = Zag_Lag.Pl_Id "
    "LEFT JOIN Organizacione_Jedinice ON Organizacione_Jedinice.Oj_Id = Zag_Lag.Oj_Id "
    "LEFT JOIN Zag_Lag d ON d.Zlg_Id = Zag_Lag.Zlg_Id_Diskont "
    "LEFT JOIN Mesta ON Mesta.Mes_Id = Zag_Lag.Mes_Id "
    "WHERE Zag_Lag.Zlg_Id = :ZlgId");

// The condition columns in the order of UslovZLG::Kolona; the first seven are ids.
constexpr int kIdKolona = 7;
// The class sends a column as the number of its enum value, and that number is the index here, so
// a column name is never taken from the call. A new column has to go in at the same position in
// the enum and in this table; a new id column also has to stand before Zlg_Prod_Cen, with
// kIdKolona raised by one.
const char* const kKoloneLokacijeProcedures[] = {
    "Zlg_Id",          "Zlg_Red_Br",      "Oj_Id",        "Pl_Id",          "Fl_Id",
    "Mes_Id",          "Zlg_Id_Diskont",  "Zlg_Prod_Cen", "Zlg_Tudja_Roba", "Zlg_Nas_Lager",
    "Zlg_Veleprodaja", "Zlg_Maloprodaja", "Zlg_Diskont",  "Zlg_Komision",   "Zlg_Magacini",
    "Zlg_Aktivan",     "Zlg_Finansijski", "Zlg_Lokalni",  "Zlg_Sistemski"};
// Now 19, so valid indexes are 0 to 18.
constexpr int kBrojKolona =
    int(sizeof(kKoloneLokacijeProcedures) / sizeof(kKoloneLokacijeProcedures[0]));
// Ties the table's length to the enum: the 19 names fill 0 to 18 and LagerIliDiskont is 19. It
// stops a column added on one side only, but not two names in the wrong order. The test k ==
// kBrojKolona below also depends on it.
static_assert(kBrojKolona == int(UslovZLG::Kolona::LagerIliDiskont));

// The eleven flags that the class writes, with their parameters.
const std::pair<const char*, const char*> kZastaviceLokacijeProcedures[] = {
    {"Zlg_Prod_Cen", "ProdCen"},        {"Zlg_Tudja_Roba", "TudjaRoba"},
    {"Zlg_Nas_Lager", "NasLager"},      {"Zlg_Veleprodaja", "Veleprodaja"},
    {"Zlg_Maloprodaja", "Maloprodaja"}, {"Zlg_Komision", "Komision"},
    {"Zlg_Diskont", "Diskont"},         {"Zlg_Magacini", "Magacini"},
    {"Zlg_Aktivan", "Aktivan"},         {"Zlg_Finansijski", "Finansijski"},
    {"Zlg_Lokalni", "Lokalni"}};
// The links, stored as Null when not above 0.
const std::pair<const char*, const char*> kVeze[] = {{"Oj_Id", "OjId"},
                                                     {"Pl_Id", "PlId"},
                                                     {"Fl_Id", "FlId"},
                                                     {"Mes_Id", "MesId"},
                                                     {"Zlg_Id_Diskont", "ZlgIdDiskont"}};

// Makes the parameter name from a table entry: "OjId" gives "@OjId".
QString par(const char* ime) { return QLatin1Char('@') + QLatin1String(ime); }

// The conditions the class passes as "@UslovN_Kolona", "@UslovN_Op", "@UslovN_Vrednost"
// (N from 1, up to "@BrojUslova"), appended to `uslovi` with bound values.
void dodajUsloveLokacijeProcedures(const PozivProcedure& p, QStringList& uslovi,
                                   Sql::Vezivanja& v) {
    // With a count of 0 the loop does not run and the list keeps just the conditions its procedure
    // has set itself.
    const int n = p.pInt(QStringLiteral("@BrojUslova"));
    for (int i = 1; i <= n; ++i) {
        // The number i goes into the parameter prefix and also into the placeholder name, so two
        // conditions on the same column do not collide: the second one reads "@Uslov2_Kolona" and
        // binds u2.
        const QString pre = QStringLiteral("@Uslov%1_").arg(i);
        const int k = p.pInt(pre + QStringLiteral("Kolona"));
        const int op = p.pInt(pre + QStringLiteral("Op"));
        // LagerIliDiskont, the first enum value past the column table. The three combined
        // conditions have to be handled before the range check further down, which would reject
        // their numbers 19, 20 and 21.
        if (k == kBrojKolona) {
            const QString ime = QStringLiteral("u%1").arg(i);
            // arg() replaces both %1, so condition 2 gives ":u2a OR ... :u2b", and the same id is
            // then bound once under each name. The outer brackets matter: the conditions are
            // joined with AND, which binds tighter than OR, so without them the second half would
            // also admit rows of other firms.
            uslovi << QStringLiteral("(Zag_Lag.Zlg_Id = :%1a OR Zag_Lag.Zlg_Id_Diskont = :%1b)")
                          .arg(ime);
            const int id = p.p(pre + QStringLiteral("Vrednost")).toInt();
            v.push_back({ime + QLatin1Char('a'), id});
            v.push_back({ime + QLatin1Char('b'), id});
            continue;
        }
        // This condition and the next are fixed texts with nothing to bind; op and value are
        // ignored. They need their brackets for the same reason as the one above.
        if (k == int(UslovZLG::Kolona::NijeKomisionIliVeleprodaja)) {
            uslovi << QStringLiteral("(Zag_Lag.Zlg_Komision = 0 OR Zag_Lag.Zlg_Veleprodaja <> 0)");
            continue;
        }
        if (k == int(UslovZLG::Kolona::KomisionIliNijeMaloprodaja)) {
            uslovi << QStringLiteral("(Zag_Lag.Zlg_Komision <> 0 OR Zag_Lag.Zlg_Maloprodaja = 0)");
            continue;
        }
        // Both numbers are used as array indexes below (k in the column table, op in kOp), so they
        // are checked first. One bad condition fails the whole call; it is not skipped, since
        // leaving it out would widen the list.
        if (k < 0 || k >= kBrojKolona || op < 0 || op > 3)
            throw Greska(kIzvorLokacijeProcedures, QStringLiteral("Nepoznat uslov lagera."));
        const QString kolona =
            QStringLiteral("Zag_Lag.") + QLatin1String(kKoloneLokacijeProcedures[k]);
        const QVariant vrednost = p.p(pre + QStringLiteral("Vrednost"));
        if (k >= kIdKolona) {
            // A truth column: true is any value other than 0.
            const bool da = vrednost.toBool();
            // Only op 1 (Razlicito) turns the test round; every other operator counts as equality
            // on a truth column. Jednako true gives " <> 0", Jednako false gives " = 0", and
            // Razlicito true also gives " = 0". Nothing is bound, and testing against 0 accepts
            // both 1 and -1 as true.
            const bool jednako = op != 1;
            uslovi << kolona + ((da == jednako) ? QStringLiteral(" <> 0") : QStringLiteral(" = 0"));
            continue;
        }
        // In the order of UslovZLG::Op, whose number is the index.
        static const char* const kOp[] = {" = ", " <> ", " > ", " < "};
        const QString ime = QStringLiteral("u%1").arg(i);
        // Without COALESCE a Null link would fail every comparison, because Null compares as
        // unknown. As it stands, IdDiskont = 0 finds the locations without a discount store,
        // IdDiskont > 0 those with one, and PlId <> 5 keeps the rows that have no partner at all.
        uslovi << QStringLiteral("COALESCE(") + kolona + QStringLiteral(", 0)") +
                      QLatin1String(kOp[op]) + QLatin1Char(':') + ime;
        v.push_back({ime, vrednost.toInt()});
    }
}

// Gives an empty text when there are no conditions, so the caller can always append ORDER BY
// directly. The leading space separates it from the SELECT.
QString gde(const QStringList& uslovi) {
    return uslovi.isEmpty() ? QString()
                            : QStringLiteral(" WHERE ") + uslovi.join(QStringLiteral(" AND "));
}

// The values of an add or change, in the order of `kolone`.
void podaci(const PozivProcedure& p, QStringList& kolone, Sql::Vezivanja& v) {
    // Every column added to `kolone` needs a binding of exactly the same name in `v`, because the
    // callers derive the placeholders from the column names. Kom_Id and Zlg_Sistemski are not
    // among them: a change leaves both as they are, and an add supplies Kom_Id itself.
    kolone << QStringLiteral("Zlg_Red_Br") << QStringLiteral("Zlg_Naziv")
           << QStringLiteral("Zlg_Adresa");
    v.push_back({QStringLiteral("Zlg_Red_Br"), p.pInt(QStringLiteral("@RedBr"))});
    // Longer texts are cut, not refused: 100 characters for the name, 150 for the address. The
    // look-up by name cuts its argument at the same 100 and has to stay in step with this.
    v.push_back({QStringLiteral("Zlg_Naziv"), p.pText(QStringLiteral("@Naziv")).left(100)});
    v.push_back({QStringLiteral("Zlg_Adresa"), p.pText(QStringLiteral("@Adresa")).left(150)});
    for (const auto& [kolona, ime] : kVeze) {
        kolone << QLatin1String(kolona);
        // The class marks a missing link with -1. Here -1 and 0 both become an invalid QVariant,
        // which is bound as Null, so the LEFT JOINs of the lists simply find no partner row.
        const int id = p.pInt(par(ime));
        v.push_back({QLatin1String(kolona), id > 0 ? QVariant(id) : QVariant()});
    }
    // A retail location is always kept at selling price.
    const bool maloprodaja = p.p(QStringLiteral("@Maloprodaja")).toBool();
    // The table supplies both the column and the parameter name, so a flag added there is written
    // by add, change and copy alike.
    for (const auto& [kolona, ime] : kZastaviceLokacijeProcedures) {
        kolone << QLatin1String(kolona);
        bool da = p.p(par(ime)).toBool();
        // Overrides the caller: with @Maloprodaja true and @ProdCen false, Zlg_Prod_Cen is still
        // stored as true. For a location that is not retail the passed value stands.
        if (maloprodaja && QLatin1String(ime) == QLatin1String("ProdCen")) da = true;
        v.push_back({QLatin1String(kolona), da});
    }
}

// A table whose rows refer to the location; empty when none does.
QString uUpotrebi(const QSqlDatabase& db, int zlgId) {
    // Walks the references between tables that the catalogue reports for this database and keeps
    // those pointing at Zag_Lag, whatever the letter case. It stops at the first table with a
    // matching row, so the result names one user of the location, not all of them.
    for (const katalog::Referenca& r : katalog::Reference(db)) {
        if (r.nadredjena.compare(QLatin1String("Zag_Lag"), Qt::CaseInsensitive) != 0) continue;
        // A link from one location to another, such as the discount store, does not count as use.
        if (r.podredjena.compare(QLatin1String("Zag_Lag"), Qt::CaseInsensitive) == 0) continue;
        // Table and column names cannot be bound as parameters, so they are put into the text
        // through Dijalekt::navedi; only the id is bound.
        const QVariant n = Sql::skalar(
            db,
            QStringLiteral("SELECT COUNT(*) FROM ") + Dijalekt::navedi(r.podredjena) +
                QStringLiteral(" WHERE ") + Dijalekt::navedi(r.kolona) + QStringLiteral(" = :id"),
            {{QStringLiteral("id"), zlgId}});
        if (n.toLongLong() > 0) return r.podredjena;
    }
    return QString();
}

void lokacije() {
    // The locations of the firm @KomId, or of every firm with @SveFirme; only those named
    // @Naziv (letter case ignored) when it is given; without @ZlgIdIzuzet when it is above 0;
    // and the class's conditions.
    regLokacijeProcedures("s_Zag_Lag_Lista", [](PozivProcedure& p) {
        QStringList uslovi;
        Sql::Vezivanja v;
        // Without the firm condition the list spans every Kom_Id, and @KomId is not read at all.
        if (!p.p(QStringLiteral("@SveFirme")).toBool()) {
            uslovi << QStringLiteral("Zag_Lag.Kom_Id = :kom");
            v.push_back({QStringLiteral("kom"), p.pInt(QStringLiteral("@KomId"))});
        }
        const QString naziv = p.pText(QStringLiteral("@Naziv"));
        if (!naziv.isEmpty()) {
            // No wildcards are added, and those inside the name are escaped to match the ESCAPE
            // clause, so LIKE serves here as a comparison of the whole name without regard to
            // case. The operator is asked of Dijalekt because engines differ in how they ignore
            // case.
            uslovi << QStringLiteral("Zag_Lag.Zlg_Naziv ") +
                          Dijalekt::likeBezVelicine(Dijalekt::motor(p.db())) +
                          QStringLiteral(" :naziv ESCAPE '\\'");
            v.push_back({QStringLiteral("naziv"), Dijalekt::escapeLike(naziv)});
        }
        if (const int izuzet = p.pInt(QStringLiteral("@ZlgIdIzuzet")); izuzet > 0) {
            uslovi << QStringLiteral("Zag_Lag.Zlg_Id <> :izuzet");
            v.push_back({QStringLiteral("izuzet"), izuzet});
        }
        // The class's conditions are joined with AND to those above, so they can only narrow the
        // list.
        dodajUsloveLokacijeProcedures(p, uslovi, v);
        // Zlg_Id settles the order of locations that share a number, so repeated calls list them
        // alike.
        p.vratiSkup(p.upit(
            kIzbor + gde(uslovi) + QStringLiteral(" ORDER BY Zag_Lag.Zlg_Red_Br, Zag_Lag.Zlg_Id"),
            v));
    });
    // The chooser's list: the firm's active locations, ordered by unit (none first) and number.
    regLokacijeProcedures("s_Zag_Lag_Lista_Za_Izbor", [](PozivProcedure& p) {
        // Firm and activity are fixed here; a condition from the caller asking for inactive
        // locations would therefore give an empty list.
        QStringList uslovi{QStringLiteral("Zag_Lag.Kom_Id = :kom"),
                           QStringLiteral("Zag_Lag.Zlg_Aktivan <> 0")};
        Sql::Vezivanja v{{QStringLiteral("kom"), p.pInt(QStringLiteral("@KomId"))}};
        if (const int izuzet = p.pInt(QStringLiteral("@ZlgIdIzuzet")); izuzet > 0) {
            uslovi << QStringLiteral("Zag_Lag.Zlg_Id <> :izuzet");
            v.push_back({QStringLiteral("izuzet"), izuzet});
        }
        dodajUsloveLokacijeProcedures(p, uslovi, v);
        // Engines disagree on whether Null sorts first or last; COALESCE to 0 puts locations
        // without a unit ahead of the positive unit ids on all of them. This list joins only
        // partner and place, so Fl_Naziv and Oj_Naziv, which the general list carries, are absent.
        p.vratiSkup(p.upit(
            QStringLiteral(
                "SELECT Zag_Lag.*, Pravna_Lica.Pl_Naziv AS Pl_Naziv, Mesta.Mes_Naziv AS Mes_Naziv, "
                "Mesta.Mes_Oznaka AS Mes_Oznaka FROM Zag_Lag "
                "LEFT JOIN Pravna_Lica ON Pravna_Lica.Pl_Id = Zag_Lag.Pl_Id "
                "LEFT JOIN Mesta ON Mesta.Mes_Id = Zag_Lag.Mes_Id") +
                gde(uslovi) +
                QStringLiteral(
                    " ORDER BY COALESCE(Zag_Lag.Oj_Id, 0), Zag_Lag.Zlg_Red_Br, Zag_Lag.Zlg_Id"),
            v));
    });
    // Returns the table's own columns without linked names. Zlg_Aktivan is not tested, so inactive
    // consignment locations are listed too.
    regLokacijeProcedures("s_Zag_Lag_Lista_Za_Promenu_Cena_Komisionara", [](PozivProcedure& p) {
        p.vratiSkup(
            p.upit(QStringLiteral("SELECT * FROM Zag_Lag WHERE Kom_Id = :kom AND Zlg_Komision <> 0 "
                                  "AND Zlg_Nas_Lager = 0 AND Zlg_Tudja_Roba = 0 "
                                  "ORDER BY Zlg_Red_Br, Zlg_Id"),
                   {{QStringLiteral("kom"), p.pInt(QStringLiteral("@KomId"))}}));
    });
    // Active locations with a stock-card movement in the year before @Godina.
    regLokacijeProcedures("s_Zag_Lag_Lista_Za_PS", [](PozivProcedure& p) {
        const auto m = Dijalekt::motor(p.db());
        // EXISTS gives each location once, however many movements it has; a join to Q_Kartica
        // would repeat it for every one. With @Godina 2024 the bound year is 2023, and a location
        // that moved only in 2024 is left out.
        p.vratiSkup(p.upit(
            QStringLiteral("SELECT * FROM Zag_Lag WHERE Kom_Id = :kom AND Zlg_Aktivan <> 0 "
                           "AND EXISTS (SELECT 1 FROM Q_Kartica k WHERE k.Zlg_Id = Zag_Lag.Zlg_Id "
                           "AND ") +
                Dijalekt::godina(m, QStringLiteral("k.Datum")) +
                QStringLiteral(" = :godina) ORDER BY Zlg_Id"),
            {{QStringLiteral("kom"), p.pInt(QStringLiteral("@KomId"))},
             {QStringLiteral("godina"), p.pInt(QStringLiteral("@Godina")) - 1}}));
    });
    // No firm condition: it returns the locations of every firm in the database the call runs on,
    // inactive and system ones included.
    regLokacijeProcedures("s_Zag_Lag_Lista_Sve", [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QStringLiteral("SELECT * FROM Zag_Lag ORDER BY Zlg_Red_Br, Zlg_Id")));
    });
    // One location: with @Imena the names of its links (@BezOsobe: not the person's).
    regLokacijeProcedures("s_Zag_Lag_Vidi", [](PozivProcedure& p) {
        // One binding serves all three queries, so each of them has to keep the placeholder
        // :ZlgId. An unknown id gives an empty set, not an error.
        const Sql::Vezivanja v{{QStringLiteral("ZlgId"), p.pInt(QStringLiteral("@ZlgId"))}};
        if (!p.p(QStringLiteral("@Imena")).toBool())
            return p.vratiSkup(
                p.upit(QStringLiteral("SELECT * FROM Zag_Lag WHERE Zlg_Id = :ZlgId"), v));
        // @BezOsobe counts only together with @Imena. The variant without the person also lacks
        // Mes_Oznaka, so a reader of its rows must not expect either column.
        p.vratiSkup(p.upit(p.p(QStringLiteral("@BezOsobe")).toBool() ? kJedanZaPrenos : kJedan, v));
    });
    regLokacijeProcedures("s_Zag_Lag_Dodaj", [](PozivProcedure& p) {
        // The list of columns is the single source for both halves of the INSERT: Zlg_Naziv
        // becomes the column and :Zlg_Naziv its value. Zlg_Sistemski is not named, so the table's
        // default applies.
        QStringList kolone{QStringLiteral("Kom_Id")};
        Sql::Vezivanja v{{QStringLiteral("Kom_Id"), p.pInt(QStringLiteral("@KomId"))}};
        podaci(p, kolone, v);
        QStringList imena;
        for (const QString& k : kolone) imena << QLatin1Char(':') + k;
        // RETURNING hands back the new id from the INSERT itself, so no second query is needed
        // that could pick up a row added by someone else.
        p.postaviIzlaz(
            p.skalar(QStringLiteral("INSERT INTO Zag_Lag (") + kolone.join(QStringLiteral(", ")) +
                         QStringLiteral(") VALUES (") + imena.join(QStringLiteral(", ")) +
                         QStringLiteral(") RETURNING Zlg_Id"),
                     v));
    });
    // A system location is never changed: no row, no result.
    regLokacijeProcedures("s_Zag_Lag_Izmeni", [](PozivProcedure& p) {
        QStringList kolone;
        Sql::Vezivanja v;
        podaci(p, kolone, v);
        QStringList dodele;
        for (const QString& k : kolone) dodele << k + QStringLiteral(" = :") + k;
        // The key is bound as ZlgId, without the underscore, and so stays apart from the
        // placeholders named after columns.
        v.push_back({QStringLiteral("ZlgId"), p.pInt(QStringLiteral("@ZlgId"))});
        // The output is set only when a row was really changed. An unknown id and a system
        // location look the same to the caller: no result, and no Greska thrown here.
        if (p.izvrsi(QStringLiteral("UPDATE Zag_Lag SET ") + dodele.join(QStringLiteral(", ")) +
                         QStringLiteral(" WHERE Zlg_Id = :ZlgId AND Zlg_Sistemski = 0"),
                     v) > 0)
            p.postaviIzlaz(p.pInt(QStringLiteral("@ZlgId")));
    });
    // A location in use or a system location is refused.
    regLokacijeProcedures("s_Zag_Lag_Brisi", [](PozivProcedure& p) {
        const int id = p.pInt(QStringLiteral("@ZlgId"));
        // Asked before the DELETE so that the message can name the table that holds the location.
        // For a system location that is also in use, this is the refusal the caller sees.
        const QString tabela = uUpotrebi(p.db(), id);
        if (!tabela.isEmpty())
            throw Greska(kIzvorLokacijeProcedures,
                         QStringLiteral("Lager se koristi (") + tabela + QStringLiteral(")."));
        // Zero rows means that the id does not exist or belongs to a system location. Unlike a
        // change, a delete that does nothing is reported as an error.
        if (p.izvrsi(QStringLiteral("DELETE FROM Zag_Lag WHERE Zlg_Id = :id AND Zlg_Sistemski = 0"),
                     {{QStringLiteral("id"), id}}) == 0)
            throw Greska(kIzvorLokacijeProcedures, QStringLiteral("Lager nije obrisan."));
    });
    // A copy from another database: links are not carried over; Fl_Id and Zlg_Lokalni keep
    // the table's defaults.
    regLokacijeProcedures("s_Zag_Lag_Kopija", [](PozivProcedure& p) {
        // Builds its own column list instead of using podaci, which would also write the links.
        // The two text limits are repeated here and have to match those in podaci.
        QStringList kolone{QStringLiteral("Kom_Id"), QStringLiteral("Zlg_Red_Br"),
                           QStringLiteral("Zlg_Naziv"), QStringLiteral("Zlg_Adresa")};
        Sql::Vezivanja v{
            {QStringLiteral("Kom_Id"), p.pInt(QStringLiteral("@KomId"))},
            {QStringLiteral("Zlg_Red_Br"), p.pInt(QStringLiteral("@RedBr"))},
            {QStringLiteral("Zlg_Naziv"), p.pText(QStringLiteral("@Naziv")).left(100)},
            {QStringLiteral("Zlg_Adresa"), p.pText(QStringLiteral("@Adresa")).left(150)}};
        // The flags are stored just as they are passed; the adjustment podaci makes for retail
        // locations is not part of a copy.
        for (const auto& [kolona, ime] : kZastaviceLokacijeProcedures) {
            // Leaving the column out of the INSERT, rather than binding false, is what lets the
            // table's default apply.
            if (QLatin1String(ime) == QLatin1String("Lokalni")) continue;
            kolone << QLatin1String(kolona);
            v.push_back({QLatin1String(kolona), p.p(par(ime)).toBool()});
        }
        QStringList imena;
        for (const QString& k : kolone) imena << QLatin1Char(':') + k;
        p.postaviIzlaz(
            p.skalar(QStringLiteral("INSERT INTO Zag_Lag (") + kolone.join(QStringLiteral(", ")) +
                         QStringLiteral(") VALUES (") + imena.join(QStringLiteral(", ")) +
                         QStringLiteral(") RETURNING Zlg_Id"),
                     v));
    });
    regLokacijeProcedures("s_Zag_Lag_Nadji_Po_Rednom_Broju", [](PozivProcedure& p) {
        // MIN picks the oldest id when several locations of the firm share the number. An
        // aggregate without GROUP BY also yields a row when nothing matches, so "not found"
        // arrives as a Null value and not as a missing row.
        p.postaviIzlaz(p.skalar(
            QStringLiteral(
                "SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = :kom AND Zlg_Red_Br = :rb"),
            {{QStringLiteral("kom"), p.pInt(QStringLiteral("@KomId"))},
             {QStringLiteral("rb"), p.pInt(QStringLiteral("@RedBr"))}}));
    });
    regLokacijeProcedures("s_Zag_Lag_Nadji_Po_Nazivu", [](PozivProcedure& p) {
        // A plain equality, so letter case counts as the database's collation has it, unlike the
        // name filter of the general list. The argument is cut like the stored name: a name of 120
        // characters is saved as its first 100 and is still found by the full text.
        p.postaviIzlaz(
            p.skalar(QStringLiteral(
                         "SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Kom_Id = :kom AND Zlg_Naziv = :n"),
                     {{QStringLiteral("kom"), p.pInt(QStringLiteral("@KomId"))},
                      {QStringLiteral("n"), p.pText(QStringLiteral("@Naziv")).left(100)}}));
    });
    regLokacijeProcedures("s_Zag_Lag_Nadji_Izvor_Za_Diskont", [](PozivProcedure& p) {
        // Not limited to a firm. Where several locations name the same discount store the lowest
        // id wins, without regard to what they hold; the next procedure chooses by article
        // instead.
        p.postaviIzlaz(
            p.skalar(QStringLiteral("SELECT MIN(Zlg_Id) FROM Zag_Lag WHERE Zlg_Id_Diskont = :id"),
                     {{QStringLiteral("id"), p.pInt(QStringLiteral("@ZlgId"))}}));
    });
    // Of the locations whose discount store is @ZlgId, the one holding most of the article
    // (the lowest id among equals).
    regLokacijeProcedures("s_Zag_Lag_Nadji_Id_Za_Diskont_Po_Robi", [](PozivProcedure& p) {
        // Stock is quantity in minus quantity out, and COALESCE keeps a Null on either side from
        // making the difference Null. If location 4 has 10 in and 7 out (3) and location 9 has 8
        // in and 2 out (6), 9 comes first. Nothing requires the stock to be above 0, so a location
        // that once held the article can still be returned.
        const RecordSet rs = p.upit(
            QStringLiteral(
                "SELECT z.Zlg_Id FROM Zag_Lag z JOIN Stv_Lag s ON s.Zlg_Id = z.Zlg_Id "
                "WHERE z.Zlg_Id_Diskont = :zlg AND s.Rob_Id = :rob "
                "ORDER BY COALESCE(s.Slg_Kol_Ul, 0) - COALESCE(s.Slg_Kol_Izl, 0) DESC, z.Zlg_Id"),
            {{QStringLiteral("zlg"), p.pInt(QStringLiteral("@ZlgId"))},
             {QStringLiteral("rob"), p.pInt(QStringLiteral("@RobId"))}});
        // The rows come sorted, so the first one is the answer. With no rows the output stays
        // unset.
        if (rs.RecordCount() > 0) p.postaviIzlaz(rs.value(0));
    });
    // Counts the rows of Stv_Lag, not quantities: an article whose stock has gone back to 0 still
    // counts as long as its row exists.
    regLokacijeProcedures("s_Zag_Lag_Ima_Robe", [](PozivProcedure& p) {
        p.postaviIzlaz(
            p.skalar(QStringLiteral("SELECT COUNT(*) AS Uslo_Robe FROM Stv_Lag WHERE Zlg_Id = :id"),
                     {{QStringLiteral("id"), p.pInt(QStringLiteral("@ZlgId"))}}));
    });
    // Each Tr_Id counts once, however many articles share it, and an article with a Null Tr_Id
    // adds nothing. An empty location gives 0.
    regLokacijeProcedures("s_Zag_Lag_Broj_Tipova", [](PozivProcedure& p) {
        p.postaviIzlaz(p.skalar(
            QStringLiteral("SELECT COUNT(DISTINCT Roba.Tr_Id) FROM Stv_Lag "
                           "JOIN Roba ON Roba.Rob_Id = Stv_Lag.Rob_Id WHERE Stv_Lag.Zlg_Id = :id"),
            {{QStringLiteral("id"), p.pInt(QStringLiteral("@ZlgId"))}}));
    });
}

}  // namespace

// Has to run before any of these procedures is called by name. It also registers the warehouse
// group, so one call covers both.
void registrujProcedure() {
    lokacije();
    registrujProcedureMagacina();
}

}  // namespace zorel::stock::lokacije
