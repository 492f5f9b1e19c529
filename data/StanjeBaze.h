// A mark of what a SQLite connection's main database holds, so that a read kept in memory can
// stand for the same read again.
#pragma once
#include <QtGlobal>

class QSqlDatabase;

namespace zorel {

// Two marks of one connection are equal only when nothing was written to its main database in
// between: by this connection (the rows it changed) nor by another (the file's data version,
// which SQLite brings up to date when a transaction or a statement begins). None (never valid)
// on another engine and on a database that cannot be written.
struct StanjeBaze {
    const void* veza = nullptr;
    quint64 verzija = 0;
    qint64 izmene = 0;
    bool vazi() const { return veza != nullptr; }
    bool operator==(const StanjeBaze&) const = default;
};
StanjeBaze stanjeBaze(const QSqlDatabase& db);

}  // namespace zorel
