// SQL text as statements: a script split into its statements, one statement per call, and a
// query that the engine itself keeps from writing (a stored metadata text, a console line).
#pragma once
#include "data/Dijalekt.h"
#include "data/Sql.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class QSqlQuery;

namespace zorel {
class RecordSet;
}

namespace zorel::SqlNaredbe {

// The statements of a script in their order, each without its closing ';' and trimmed; a
// statement of nothing but comments is left out. Quotes, quoted names and comments are
// respected; on PostgreSQL also E'...' strings with backslash escapes, nested block comments
// and dollar-quoted bodies. Greska when a quote or a comment is left open.
QStringList podeli(const QString& skript, Dijalekt::Motor motor);

// The names of the named parameters (":Ime", without the colon) outside quotes and comments,
// each once, in their order.
QStringList parametri(const QString& sql, Dijalekt::Motor motor);

// The text as one statement (trimmed, closing ';' removed); Greska when it holds more than one
// or none.
QString jedna(const QString& sql, Dijalekt::Motor motor);

// Runs exactly one statement on `q`'s connection: PostgreSQL's parser first checks the text as
// one protocol statement (which refuses a second one whatever quoting hides it); SQLite
// prepares one statement and refuses a tail. Greska on failure.
void izvrsiJednu(QSqlQuery& q, const QString& sql, const Sql::Vezivanja& v = {});

// How long a read-only query may run before the engine stops it.
inline constexpr int kVremeCitanjaMs = 30000;
// The limit in use (kVremeCitanjaMs until changed); returns the previous one.
int postaviVremeCitanja(int ms);

// One statement that reads and does not write, made so by the engine: on PostgreSQL it runs in
// a read-only transaction (a read-only savepoint inside an open one) with a statement and lock
// time-out; on SQLite the statement must be one that SQLite reports read-only and returns
// columns, and it runs with query_only on and is interrupted by the progress handler at the
// limit. It cannot reach the users' secrets (password and card hashes, the card key): SQLite's
// authorizer refuses reading those columns, pragmas and extensions while the text is prepared;
// on PostgreSQL the text may not name the users' tables nor a function that acts on other
// sessions, takes advisory locks, reaches files or other servers, runs SQL text or changes
// settings (see naziviVanCitanja). Greska (nothing changed) for anything else.
RecordSet citaj(const QSqlDatabase& db, const QString& sql, const Sql::Vezivanja& v = {});

// PostgreSQL: the names in the text (outside quotes and comments; bare names in lower case,
// quoted ones as written) that a stored read may not use; empty when it may run. A name in the
// U& form is refused as it stands.
QStringList naziviVanCitanja(const QString& sql);

}  // namespace zorel::SqlNaredbe
