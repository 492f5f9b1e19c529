#include "data/Srpski.h"

#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/SqliteVeza.h"

namespace zorel::Srpski {

bool registruj(sqlite3* db) {
    return sqlite3_create_collation_v2(db, kKolacija, SQLITE_UTF8, nullptr, porediUtf8, nullptr) ==
           SQLITE_OK;
}

void registruj(const QSqlDatabase& db) {
    if (Dijalekt::motor(db) != Dijalekt::Motor::SQLite) return;
    sqlite3* veza = sqliteVeza(db);
    if (!veza || !registruj(veza))
        throw Greska(QStringLiteral("Baza"), QStringLiteral("Kolacija ") +
                                                 QLatin1String(kKolacija) +
                                                 QStringLiteral(" ne moze da se postavi."));
}

void napraviUBazi(const QSqlDatabase& db) {
    if (Dijalekt::motor(db) != Dijalekt::Motor::PostgreSQL) return;
    if (Sql::skalar(db, QStringLiteral("SELECT to_regcollation(:k) IS NOT NULL"),
                    {{QStringLiteral("k"), QString::fromLatin1(kKolacija).toLower()}})
            .toBool())
        return;
    // ICU's strength 2 (ks-level2) ignores letter case; the collation is deterministic, so
    // PostgreSQL breaks the ties by the bytes, as poredi does by code points.
    Sql::izvrsi(db, QStringLiteral("CREATE COLLATION IF NOT EXISTS %1 "
                                   "(provider = icu, locale = 'sr-Latn-RS-u-ks-level2')")
                        .arg(QLatin1String(kKolacija)));
}

}  // namespace zorel::Srpski
