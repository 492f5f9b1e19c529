// Writes held back on a connection while its transaction runs, to go to the server in one
// statement instead of one per row (a document's stock positions on PostgreSQL). What is held
// is written before the connection runs any other statement, so nothing reads or references
// rows that are not there yet, and before the transaction commits; a rollback drops it.
#pragma once
#include <QSqlDatabase>
#include <functional>

namespace zorel::OdlozeniUpis {

// Holds `upis` on db's transaction in progress (Greska when none is). Holding again replaces
// the earlier function: it writes everything the holder keeps. `odbaci` runs when the
// transaction is rolled back with the write still held.
void zadrzi(const QSqlDatabase& db, std::function<void()> upis, std::function<void()> odbaci);
// Runs what db holds now (the data layer calls it before each statement); a failure raises
// and leaves the transaction rollback-only.
void upisi(const QSqlDriver* veza);
inline void upisi(const QSqlDatabase& db) { upisi(db.driver()); }
bool drzi(const QSqlDatabase& db);
// Drops what a connection that is being closed holds (its transaction ends without a commit).
void zaboravi(const QString& konekcija);

}  // namespace zorel::OdlozeniUpis
