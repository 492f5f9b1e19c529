// The statements SQLite runs on a connection while a call runs, for tests that count them.
#pragma once
#include "data/SqliteVeza.h"

#include <sqlite3.h>
#include <QSqlDatabase>
#include <cstring>
#include <functional>

namespace zorel::test {

// The statements run on db (SQLite) while f runs; a trigger's own program, which reports itself
// as a comment, is not counted.
inline int naredbiSqlite(const QSqlDatabase& db, const std::function<void()>& f) {
    sqlite3* h = sqliteVeza(db);
    int broj = 0;
    sqlite3_trace_v2(
        h, SQLITE_TRACE_STMT,
        [](unsigned, void* b, void*, void* x) {
            if (std::strncmp(static_cast<const char*>(x), "--", 2) != 0) ++*static_cast<int*>(b);
            return 0;
        },
        &broj);
    f();
    sqlite3_trace_v2(h, 0, nullptr, nullptr);
    return broj;
}

}  // namespace zorel::test
