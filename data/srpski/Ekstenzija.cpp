// The collation SRPSKI as a loadable SQLite extension, for a program other than ZOREL on its
// database file, e.g. the SQLite shell:
//   sqlite3 zorel.db -cmd '.load <build>/app/libzorel_srpski'
// SQLite finds the entry point by the file's name (libzorel_srpski: sqlite3_zorelsrpski_init).
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include "data/srpski/Poredak.h"

#ifdef _WIN32
#define ZOREL_IZVOZ __declspec(dllexport)
#else
#define ZOREL_IZVOZ __attribute__((visibility("default")))
#endif

extern "C" ZOREL_IZVOZ int sqlite3_zorelsrpski_init(sqlite3* db, char**,
                                                    const sqlite3_api_routines* api) {
    SQLITE_EXTENSION_INIT2(api);
    return sqlite3_create_collation_v2(db, zorel::Srpski::kKolacija, SQLITE_UTF8, nullptr,
                                       zorel::Srpski::porediUtf8, nullptr);
}
