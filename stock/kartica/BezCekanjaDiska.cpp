/*
 * Lowers SQLite's synchronous setting for the lifetime of one object and puts the former level
 * back in the destructor.
 */
#include "stock/kartica/BezCekanjaDiska.h"

#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

namespace zorel {

BezCekanjaDiska::BezCekanjaDiska() : db_(modBaza::cnBaza()) {
    // SQLite does not allow this setting to change inside a transaction.
    if (Dijalekt::motor(db_) != Dijalekt::Motor::SQLite || Transakcija::uToku(db_)) return;
    if (Sql::skalar(db_, QStringLiteral("PRAGMA journal_mode"))
            .toString()
            .compare(QLatin1String("wal"), Qt::CaseInsensitive) != 0)
        return;
    const int stari = Sql::skalar(db_, QStringLiteral("PRAGMA synchronous")).toInt();
    // SQLite's levels run from 0 (OFF) to 3 (EXTRA); at 1 (NORMAL) or below stari_ stays 0 and the
    // destructor does nothing.
    if (stari <= 1) return;
    Sql::izvrsi(db_, QStringLiteral("PRAGMA synchronous = NORMAL"));
    stari_ = stari;
}

BezCekanjaDiska::~BezCekanjaDiska() {
    if (stari_ <= 1) return;
    try {
        Sql::izvrsi(db_, QStringLiteral("PRAGMA synchronous = ") + QString::number(stari_));
    } catch (const std::exception&) {
    }
}

}  // namespace zorel
