/*
 * Reads tables, columns and foreign keys from the connected database and returns them in the same
 * structures for PostgreSQL and SQLite. Each reader picks its query by engine and keeps nothing
 * between calls, so every call asks the database again. Reference uses sveKolone to complete and
 * respell the keys, while Kolone first finds its table through NadjiTabelu. Apart from that,
 * Katalog_Tabela gives table names a stored number, under the name in lower case.
 */
#include "ui/admin/katalog/Katalog.h"

#include "data/Dijalekt.h"
#include "data/Imena.h"
#include "data/RecordSet.h"
#include "data/Sql.h"

#include <QSet>
#include <algorithm>

namespace zorel::katalog {
namespace {

using Dijalekt::Motor;

bool jePg(const QSqlDatabase& db) { return Dijalekt::motor(db) == Motor::PostgreSQL; }

// PostgreSQL gives the folded names; the schema's spelling is restored.
QString ime(const QSqlDatabase& db, const QVariant& v) {
    const QString s = v.toString();
    return jePg(db) ? Imena::kanonsko(s) : s;
}

// The views the program keeps for its cards (marked in their text) are not the schema's.
const QString kSqliteTabele = QStringLiteral(
    "SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view') "
    "AND substr(name, 1, 7) <> 'sqlite_' AND NOT (type = 'view' AND instr(sql, '/*zv_') > 0)");
// Like kSqliteTabele, this ends inside its WHERE clause because NadjiTabelu appends an AND
// condition; an ORDER BY here would break that.
const QString kPgTabele = QStringLiteral(
    "SELECT table_name, table_type FROM information_schema.tables WHERE table_schema = "
    "current_schema()");

// In table_info cid counts from 0, and pk is the column's place in the primary key from 1, or 0
// outside the key.
const QString kSqliteKolone =
    QStringLiteral("SELECT cid, name, type, pk FROM pragma_table_info(:t) ORDER BY cid");
const QString kSqliteSveKolone = QStringLiteral(
    "SELECT m.name, c.cid, c.name, c.type, c.pk FROM sqlite_master m JOIN "
    "pragma_table_info(m.name) c "
    "WHERE m.type = 'table' AND substr(m.name, 1, 7) <> 'sqlite_' ORDER BY m.name, c.cid");

// Columns with their place in the primary key.
const QString kPgKolone = QStringLiteral(
    "SELECT c.table_name, c.ordinal_position, c.column_name, c.data_type, c.is_identity, "
    "c.column_default, "
    "k.ordinal_position FROM information_schema.columns c "
    "LEFT JOIN (SELECT u.table_name, u.column_name, u.ordinal_position "
    "FROM information_schema.table_constraints t JOIN information_schema.key_column_usage u "
    "ON u.constraint_schema = t.constraint_schema AND u.constraint_name = t.constraint_name "
    "AND u.table_name = t.table_name "
    "WHERE t.constraint_type = 'PRIMARY KEY' AND t.table_schema = current_schema()) k "
    "ON k.table_name = c.table_name AND k.column_name = c.column_name "
    "WHERE c.table_schema = current_schema()");

// A key over several columns comes as one row for each column pair.
const QString kSqliteKljucevi = QStringLiteral(
    "SELECT m.name, f.\"from\", f.\"table\", f.\"to\" FROM sqlite_master m "
    "JOIN pragma_foreign_key_list(m.name) f WHERE m.type = 'table' AND substr(m.name, 1, 7) <> "
    "'sqlite_' "
    "ORDER BY m.name, f.id, f.seq");
// Matching position_in_unique_constraint pairs each column with the one it refers to. A two-column
// key gives two rows; without the match it would give all four combinations.
const QString kPgKljucevi = QStringLiteral(
    "SELECT k.table_name, k.column_name, u.table_name, u.column_name "
    "FROM information_schema.referential_constraints r "
    "JOIN information_schema.key_column_usage k ON k.constraint_schema = r.constraint_schema "
    "AND k.constraint_name = r.constraint_name "
    "JOIN information_schema.key_column_usage u ON u.constraint_schema = "
    "r.unique_constraint_schema "
    "AND u.constraint_name = r.unique_constraint_name AND u.ordinal_position = "
    "k.position_in_unique_constraint "
    "WHERE k.table_schema = current_schema() ORDER BY k.table_name, k.ordinal_position");

// SQLite: the single INTEGER key column is the row id, numbered by the database.
void oznaciIdentitet(QVector<Kolona>& kolone) {
    // Points into the vector, so the vector must not grow before the mark is set.
    Kolona* kljuc = nullptr;
    int uKljucu = 0;
    for (Kolona& k : kolone)
        if (k.kljuc > 0) {
            kljuc = &k;
            ++uKljucu;
        }
    // A lone key column typed "integer" is marked. A key of two columns gives uKljucu 2 and marks
    // neither, and a lone INT column is not a row id in SQLite.
    if (uKljucu == 1 &&
        kljuc->tip.trimmed().compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
        kljuc->identitet = true;
}

// Reads by position, so the select list of kPgKolone must keep its order.
Kolona pgKolona(const QSqlDatabase& db, const RecordSet& rs) {
    Kolona k;
    k.rbr = rs.value(1).toInt();
    k.ime = ime(db, rs.value(2));
    k.tip = rs.value(3).toString();
    // Covers both ways of numbering: a declared identity column, and a default such as
    // nextval('x_seq'::regclass) as a serial column has.
    k.identitet = rs.value(4).toString().compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0 ||
                  rs.value(5).toString().startsWith(QLatin1String("nextval("));
    // The LEFT JOIN leaves null for a column outside the primary key.
    k.kljuc = rs.value(6).isNull() ? 0 : rs.value(6).toInt();
    return k;
}

// Every column of every base table, by the table's name in lower case.
QHash<QString, QVector<Kolona>> sveKolone(const QSqlDatabase& db, QHash<QString, QString>* imena) {
    QHash<QString, QVector<Kolona>> r;
    if (jePg(db)) {
        // The columns view also lists the columns of views, so the rows are filtered by the names
        // of base tables.
        QSet<QString> osnovne;
        for (const Tabela& t : Tabele(db))
            if (!t.pogled) osnovne.insert(t.ime.toLower());
        RecordSet rs =
            Sql::upit(db, kPgKolone + QStringLiteral(" ORDER BY c.table_name, c.ordinal_position"));
        for (; !rs.Eof(); rs.MoveNext()) {
            const QString t = ime(db, rs.value(0));
            if (!osnovne.contains(t.toLower())) continue;
            // Both maps use the same lower-case key; imena keeps the spelling to show.
            imena->insert(t.toLower(), t);
            r[t.toLower()].push_back(pgKolona(db, rs));
        }
        return r;
    }
    RecordSet rs = Sql::upit(db, kSqliteSveKolone);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString t = rs.value(0).toString();
        imena->insert(t.toLower(), t);
        // The position becomes cid + 1 to count from 1 as PostgreSQL does: cid 0 is stored as 1.
        r[t.toLower()].push_back({rs.value(2).toString(), rs.value(1).toInt() + 1,
                                  rs.value(3).toString(), rs.value(4).toInt(), false});
    }
    // Has to wait until all columns are gathered, since the mark depends on how many key columns a
    // table has.
    for (auto& k : r) oznaciIdentitet(k);
    return r;
}

// The pointers lead into kolone and hold only while that vector's data lives unchanged.
QVector<const Kolona*> kljuc(const QVector<Kolona>& kolone) {
    QVector<const Kolona*> r;
    for (const Kolona& k : kolone)
        if (k.kljuc > 0) r.push_back(&k);
    // Key order can differ from column order: for PRIMARY KEY (B, A) the result is B, A even if A
    // is declared first.
    std::sort(r.begin(), r.end(),
              [](const Kolona* a, const Kolona* b) { return a->kljuc < b->kljuc; });
    return r;
}

}  // namespace

QVector<Tabela> Tabele(const QSqlDatabase& db) {
    QVector<Tabela> r;
    const bool pg = jePg(db);
    RecordSet rs = Sql::upit(db, pg ? kPgTabele : kSqliteTabele);
    for (; !rs.Eof(); rs.MoveNext()) {
        // SQLite says "view" and PostgreSQL "VIEW"; upper case lets one comparison serve both.
        const QString vrsta = rs.value(1).toString().toUpper();
        r.push_back({ime(db, rs.value(0)), vrsta == QLatin1String("VIEW")});
    }
    // Sorted after the names are respelled and without regard to case, so the order does not
    // depend on the engine's collation.
    std::sort(r.begin(), r.end(), [](const Tabela& a, const Tabela& b) {
        return a.ime.compare(b.ime, Qt::CaseInsensitive) < 0;
    });
    return r;
}

// Finds a table or view whatever the case of the name. A text that jeIme rejects is answered with
// false before any query. Pass null for t to test only for existence; when nothing is found t is
// left unchanged.
bool NadjiTabelu(const QSqlDatabase& db, const QString& trazena, Tabela* t) {
    if (!Dijalekt::jeIme(trazena)) return false;
    const bool pg = jePg(db);
    RecordSet rs = Sql::upit(db,
                             (pg ? kPgTabele + QStringLiteral(" AND lower(table_name) = :t")
                                 : kSqliteTabele + QStringLiteral(" AND lower(name) = :t")),
                             {{QStringLiteral("t"), trazena.toLower()}});
    if (rs.Eof()) return false;
    if (t) *t = {ime(db, rs.value(0)), rs.value(1).toString().toUpper() == QLatin1String("VIEW")};
    return true;
}

// An unknown name gives an empty list, not an error.
QVector<Kolona> Kolone(const QSqlDatabase& db, const QString& tabela) {
    QVector<Kolona> r;
    Tabela t;
    if (!NadjiTabelu(db, tabela, &t)) return r;
    if (jePg(db)) {
        // t.ime may have been respelled by ime, so it is lowered again to match the folded name in
        // the PostgreSQL catalog.
        RecordSet rs = Sql::upit(
            db, kPgKolone + QStringLiteral(" AND c.table_name = :t ORDER BY c.ordinal_position"),
            {{QStringLiteral("t"), t.ime.toLower()}});
        for (; !rs.Eof(); rs.MoveNext()) r.push_back(pgKolona(db, rs));
        return r;
    }
    RecordSet rs = Sql::upit(db, kSqliteKolone, {{QStringLiteral("t"), t.ime}});
    for (; !rs.Eof(); rs.MoveNext())
        r.push_back({rs.value(1).toString(), rs.value(0).toInt() + 1, rs.value(2).toString(),
                     rs.value(3).toInt(), false});
    // Views are passed over, as only a table's key column can be the row id.
    if (!t.pogled) oznaciIdentitet(r);
    return r;
}

// Lists each reference as child table, child column, parent table and parent column, in the
// schema's spelling and without repeats.
QVector<Referenca> Reference(const QSqlDatabase& db) {
    QHash<QString, QString> imena;  // lower case -> as spelled
    const QHash<QString, QVector<Kolona>> kolone = sveKolone(db, &imena);

    QVector<Referenca> r;
    QSet<QString> vec;
    const auto dodaj = [&](const Referenca& ref) {
        // The separator keeps joined names apart: "ab" with "c" and "a" with "bc" would otherwise
        // give the same mark. The parent column is not part of the mark, so the first row for a
        // child column and parent table wins.
        const QString oznaka = (ref.podredjena + QLatin1Char('\x1f') + ref.kolona +
                                QLatin1Char('\x1f') + ref.nadredjena)
                                   .toLower();
        if (vec.contains(oznaka)) return;
        vec.insert(oznaka);
        r.push_back(ref);
    };

    RecordSet rs = Sql::upit(db, jePg(db) ? kPgKljucevi : kSqliteKljucevi);
    for (; !rs.Eof(); rs.MoveNext()) {
        const QString podredjena = ime(db, rs.value(0));
        const QString nadredjena = ime(db, rs.value(2));
        QString kolona = ime(db, rs.value(1));
        QString kolonaNadredjene = rs.value(3).isNull() ? QString() : ime(db, rs.value(3));
        // SQLite leaves the referred column out when the key is the referred table's key.
        if (kolonaNadredjene.isEmpty()) {
            // The pointers outlive the temporary that value() returns; they hold because it shares
            // its data with kolone, which stays unchanged. A deep copy here would leave them
            // dangling.
            const auto k = kljuc(kolone.value(nadredjena.toLower()));
            if (!k.isEmpty()) kolonaNadredjene = k[0]->ime;
        }
        // A reference from a table that sveKolone does not list is dropped; the parent table is
        // not checked this way.
        if (!kolone.contains(podredjena.toLower())) continue;
        // A key declaration may write the column in another case than the table does; the table's
        // spelling is taken.
        for (const Kolona& k : kolone.value(podredjena.toLower()))
            if (k.ime.compare(kolona, Qt::CaseInsensitive) == 0) kolona = k.ime;
        dodaj({imena.value(podredjena.toLower(), podredjena), kolona,
               imena.value(nadredjena.toLower(), nadredjena), kolonaNadredjene});
    }

    std::sort(r.begin(), r.end(), [](const Referenca& a, const Referenca& b) {
        // Compares by child table, then column, then parent; a result of 0 falls through to the
        // next name.
        if (int c = a.podredjena.compare(b.podredjena, Qt::CaseInsensitive)) return c < 0;
        if (int c = a.kolona.compare(b.kolona, Qt::CaseInsensitive)) return c < 0;
        return a.nadredjena.compare(b.nadredjena, Qt::CaseInsensitive) < 0;
    });
    return r;
}

// This can write: a name without a number gets one through IdoviTabela. An empty name is never
// stored and gives 0.
int IdTabele(const QSqlDatabase& db, const QString& ime) {
    return IdoviTabela(db, {ime}).value(ime.toLower());
}

// Gives the name as stored, which IdoviTabela writes in lower case, not in the schema's spelling.
QString ImeTabele(const QSqlDatabase& db, int id) {
    return Sql::skalar(db, QStringLiteral("SELECT Kt_Naziv FROM Katalog_Tabela WHERE Kt_Id = :id"),
                       {{QStringLiteral("id"), id}})
        .toString();
}

// Returns the numbers of all stored tables, not only those asked for, and adds the missing names
// first. Keys are in lower case, so callers must look them up that way.
QHash<QString, int> IdoviTabela(const QSqlDatabase& db, const QStringList& imena) {
    QHash<QString, int> r;
    RecordSet rs = Sql::upit(db, QStringLiteral("SELECT Kt_Id, Kt_Naziv FROM Katalog_Tabela"));
    for (; !rs.Eof(); rs.MoveNext()) r.insert(rs.value(1).toString(), rs.value(0).toInt());
    for (const QString& i : imena) {
        const QString naziv = i.toLower();
        // Also catches repeats in the request: for "Roba" and "ROBA" the second finds the key that
        // the first added.
        if (naziv.isEmpty() || r.contains(naziv)) continue;
        // Another workstation may number the same name at the same moment: its number stands.
        Sql::izvrsi(db,
                    QStringLiteral("INSERT INTO Katalog_Tabela (Kt_Naziv) VALUES (:n) ON CONFLICT "
                                   "(Kt_Naziv) DO NOTHING"),
                    {{QStringLiteral("n"), naziv}});
        // The number is read back by name, because DO NOTHING adds no row when another
        // workstation's row already stands.
        r.insert(
            naziv,
            Sql::skalar(db, QStringLiteral("SELECT Kt_Id FROM Katalog_Tabela WHERE Kt_Naziv = :n"),
                        {{QStringLiteral("n"), naziv}})
                .toInt());
    }
    return r;
}

}  // namespace zorel::katalog
