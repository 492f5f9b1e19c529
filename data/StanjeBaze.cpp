/*
 * Combines two SQLite counters into one mark; a null handle, a read-only database or a refused
 * version query gives an empty mark, whose vazi() is false.
 */
#include "data/StanjeBaze.h"

#include "data/SqliteVeza.h"

namespace zorel {

StanjeBaze stanjeBaze(const QSqlDatabase& db) {
    sqlite3* h = sqliteVeza(db);
    unsigned verzija = 0;
    if (!h || sqliteSamoCitanje(h) ||
        sqlite3_file_control(h, "main", SQLITE_FCNTL_DATA_VERSION, &verzija) != SQLITE_OK)
        return {};
    return {h, verzija, sqlite3_total_changes64(h)};
}

}  // namespace zorel
