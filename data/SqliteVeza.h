// The SQLite handle under a Qt connection, for what Qt SQL does not offer (the backup API,
// whether the file is read-only or in memory).
#pragma once
#include <sqlite3.h>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

namespace zorel {

// nullptr when the connection is not an open SQLite one.
inline sqlite3* sqliteVeza(const QSqlDatabase& db) {
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    if (h.isValid() && qstrcmp(h.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3* const*>(h.constData());
    return nullptr;
}

// The main database of the connection lives in a file (not in memory nor a temporary one).
inline bool sqliteUFajlu(sqlite3* h) {
    const char* ime = h ? sqlite3_db_filename(h, "main") : nullptr;
    return ime && *ime;
}

// The main database of the connection cannot be written (read-only media or file).
inline bool sqliteSamoCitanje(sqlite3* h) { return h && sqlite3_db_readonly(h, "main") == 1; }

}  // namespace zorel
