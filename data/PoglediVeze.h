// The views a connection step builds from what the program registered (the cards' unions), kept
// in the database so that opening a connection does not parse them again: on PostgreSQL in a
// schema named by the digest of their text and of the schema files, made once by the first
// connection that needs them and put on the search path of every connection after it; on SQLite
// in the file, each view's text marked with its group, made again when the texts differ. A
// schema upgrade drops them (`ukloni`) before its steps run, since its views bind the tables they
// read.
#pragma once
#include <QSqlDatabase>
#include <QString>
#include <utility>
#include <vector>

namespace zorel::PoglediVeze {

// Name and SELECT of each view, in order: a view may read the ones before it by their plain
// names, and no view of another group.
using Pogledi = std::vector<std::pair<QString, QString>>;

// Makes the group's views available on the connection. Inside the caller's transaction, or where
// they cannot be kept (a login without the right to create a schema, a read-only file), the
// views are the connection's temporary ones.
void napravi(const QSqlDatabase& db, const QString& grupa, const Pogledi& pogledi);

// Drops every kept view: on PostgreSQL their schemas, taken off the connection's search path too.
// Inside the caller's transaction.
void ukloni(const QSqlDatabase& db);

// The schema the group's views are in on this connection; empty on SQLite and when they are
// temporary.
QString sema(const QSqlDatabase& db, const QString& grupa);

}  // namespace zorel::PoglediVeze
