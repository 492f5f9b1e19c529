// Running SQL on a connection: bound parameters only, results as RecordSet, failures as
// Greska. Business code reaches the database through DBAccess and the procedure catalogue;
// procedures and the data layer use these helpers.
#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QSqlQuery;

namespace zorel {
class RecordSet;
namespace Cevovod {
struct Ocekivano;
}
}  // namespace zorel

namespace zorel::Sql {

// A named binding ":Ime" and its value.
struct Vez {
    QString ime;
    QVariant vrednost;

    Vez() = default;
    Vez(QString i, QVariant v) : ime(std::move(i)), vrednost(std::move(v)) {}
    // A concatenated text binds as the QString it builds.
    template <typename A, typename B>
    Vez(QString i, const QStringBuilder<A, B>& v) : ime(std::move(i)), vrednost(QString(v)) {}
};
using Vezivanja = QList<Vez>;

// Prepares and runs a statement; Greska on failure. Values go through Dijalekt::zaVezivanje.
void izvrsiUpit(QSqlQuery& q, const QString& sql, const Vezivanja& v);

// Counts a statement's run on a PostgreSQL connection (the statements of this layer count
// themselves; a caller that runs its own prepared statements counts each run). PostgreSQL keeps
// a statement's generic plan, and the plans of the references' checks, once they cost no more
// than plans made for each run's values; one made while a table was small (or analysed empty)
// reads the whole table on every run as it grows, and in one transaction no analysis re-plans
// it. Each time the connection's runs double, its plans are dropped and made anew for the
// tables as they are. Nothing on another engine.
void prebrojIzvrsenje(const QSqlDatabase& db);

// All rows of a query as a disconnected set standing on its first row.
RecordSet upit(const QSqlDatabase& db, const QString& sql, const Vezivanja& v = {});
// Runs a statement; returns the number of rows it changed.
int izvrsi(const QSqlDatabase& db, const QString& sql, const Vezivanja& v = {});
// Runs one statement once for each row: kolone[k] holds the values of the binding imena[k], one
// per row, all of one length. Returns the rows changed in all; Greska on the first failure.
int izvrsiZaRedove(const QSqlDatabase& db, const QString& sql, const QStringList& imena,
                   const QList<QVariantList>& kolone);
// The first column of the first row; Null when there is none.
QVariant skalar(const QSqlDatabase& db, const QString& sql, const Vezivanja& v = {});
// A statement whose result the caller does not wait for: on PostgreSQL in a transaction it goes
// to the server with the next statement that is waited for, in one exchange (Cevovod), and its
// failure is raised there; elsewhere it runs at once. `ocekivano`: the value its first column
// must read, or the Greska it names is raised (the transaction is then rollback-only). A
// statement without bindings (and without `ocekivano`) goes as its text.
void posalji(const QSqlDatabase& db, const QString& sql, const Vezivanja& v,
             const Cevovod::Ocekivano* ocekivano = nullptr);
// A change of `redova` rows (an UPDATE or DELETE without RETURNING): on PostgreSQL in a
// transaction sent as posalji sends it, another count failing the statement on the server, so
// that it may go with the commit, raised there as Greska(izvor, opis) with the transaction
// rollback-only; elsewhere run at once. false when it ran and changed another count.
bool izmeniRedove(const QSqlDatabase& db, const QString& sql, const Vezivanja& v, int redova,
                  const QString& izvor, const QString& opis);
// The same for one row by its key.
inline bool izmeniJedanRed(const QSqlDatabase& db, const QString& sql, const Vezivanja& v,
                           const QString& izvor,
                           const QString& opis = QStringLiteral("Red nije izmenjen.")) {
    return izmeniRedove(db, sql, v, 1, izvor, opis);
}
// PostgreSQL, in a transaction: the reads with bindings (upit) that `citanja` makes on db are
// announced, not run, and give an empty set: each goes to the server after the next statement
// that is waited for, in the same exchange, and the same read with the same values made right
// after that statement takes its result without another exchange. Any other statement on db
// drops what was read ahead. `citanja` only reads. Elsewhere it is not called.
void unapred(const QSqlDatabase& db, const std::function<void()>& citanja);
// A set whose Update and Delete write back to one table by its key column.
RecordSet otvoriZaIzmenu(const QSqlDatabase& db, const QString& sql, const Vezivanja& v,
                         const QString& tabela, const QString& kljuc);

// Reads what an executed query returns into a set, the values as the driver gives them.
RecordSet uSkup(QSqlQuery& q, const QString& sql);

// The table's columns in their order, as the schema spells them; empty when the table is
// missing. Cached per connection; zaboraviKatalog() after DDL.
QStringList kolone(const QSqlDatabase& db, const QString& tabela);
void zaboraviKatalog();
// The table's name as the schema spells it, or Greska when there is no such table.
QString proveriTabelu(const QSqlDatabase& db, const QString& tabela);
// The column's name as the schema spells it, or Greska when the table has no such column.
QString proveriKolonu(const QSqlDatabase& db, const QString& tabela, const QString& kolona);

}  // namespace zorel::Sql
