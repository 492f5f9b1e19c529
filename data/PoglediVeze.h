// The views a connection step builds from what the program registered (the cards' unions): on
// SQLite temporary views of the connection; on PostgreSQL views of a schema of the database
// named by the digest of their text and of the schema files, made once by the first connection
// that needs them and put on the search path of every connection after it, so that opening a
// connection does not parse them again. A schema upgrade drops such schemas (`ukloni`) before
// its steps run, since its views bind the tables they read.
#pragma once
#include <QSqlDatabase>
#include <QString>
#include <utility>
#include <vector>

namespace zorel::PoglediVeze {

// Name and SELECT of each view, in order: a view may read the ones before it by their plain
// names, and no view of another group.
using Pogledi = std::vector<std::pair<QString, QString>>;

// Makes the group's views available on the connection (outside a transaction of its own
// caller). Where the schema cannot be made (a login without the right to create one), the
// views are the connection's temporary ones.
void napravi(const QSqlDatabase& db, const QString& grupa, const Pogledi& pogledi);

// PostgreSQL: drops every schema of such views, and takes them off the connection's search
// path; nothing elsewhere. Inside the caller's transaction.
void ukloni(const QSqlDatabase& db);

// The schema the group's views are in on this connection; empty when they are temporary.
QString sema(const QSqlDatabase& db, const QString& grupa);

}  // namespace zorel::PoglediVeze
