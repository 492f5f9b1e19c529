// The statements SQLite runs on a connection while the counter lives (a trigger's own not
// counted); on another engine it counts nothing.
#pragma once
#include "data/SqliteVeza.h"

#include <cstring>
#include <functional>

namespace zorel::test {

class NaredbeSqlite {
  public:
    explicit NaredbeSqlite(const QSqlDatabase& db) : h_(sqliteVeza(db)) {
        if (h_)
            sqlite3_trace_v2(
                h_, SQLITE_TRACE_STMT,
                [](unsigned, void* ja, void*, void* x) {
                    if (std::strncmp(static_cast<const char*>(x), "--", 2) != 0)
                        ++static_cast<NaredbeSqlite*>(ja)->broj_;
                    return 0;
                },
                this);
    }
    ~NaredbeSqlite() { zavrsi(); }
    NaredbeSqlite(const NaredbeSqlite&) = delete;
    NaredbeSqlite& operator=(const NaredbeSqlite&) = delete;
    // Stops counting; the statements counted.
    int zavrsi() {
        if (h_) sqlite3_trace_v2(h_, 0, nullptr, nullptr);
        h_ = nullptr;
        return broj_;
    }

  private:
    sqlite3* h_;
    int broj_ = 0;
};

// The statements run on db while f runs.
inline int naredbiSqlite(const QSqlDatabase& db, const std::function<void()>& f) {
    NaredbeSqlite n(db);
    f();
    return n.zavrsi();
}

}  // namespace zorel::test
