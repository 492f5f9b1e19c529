#include "data/SqlObrada.h"

#include <sqlite3.h>

namespace zorel::Sql {
namespace {
// Null as the drivers give it, a null text included.
bool jeNullVrednost(const QVariant& v) {
    return !v.isValid() || v.isNull() ||
           (v.metaType().id() == QMetaType::QString &&
            static_cast<const QString*>(v.constData())->isNull());
}

// The value as T: SQLite's from the statement, otherwise the driver's.
template <typename T>
std::optional<T> procitajVrednost(sqlite3_stmt* st, const std::function<QVariant(int)>& vrednost,
                                  int i) {
    if (st) {
        sqlite3_value* v = sqlite3_column_value(st, i);
        if (sqlite3_value_type(v) == SQLITE_NULL) return std::nullopt;
        if constexpr (std::is_same_v<T, double>)
            return sqlite3_value_double(v);
        else
            return sqlite3_value_int64(v);
    }
    const QVariant v = vrednost(i);
    if (jeNullVrednost(v)) return std::nullopt;
    return v.value<T>();
}
}  // namespace

std::optional<double> RedCitanja::broj(int i) const {
    return procitajVrednost<double>(st_, vrednost_, i);
}
std::optional<qint64> RedCitanja::ceo(int i) const {
    return procitajVrednost<qint64>(st_, vrednost_, i);
}

}  // namespace zorel::Sql
