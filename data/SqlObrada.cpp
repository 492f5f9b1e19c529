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
}  // namespace

std::optional<double> RedCitanja::broj(int i) const {
    if (st_) {
        sqlite3_value* v = sqlite3_column_value(st_, i);
        if (sqlite3_value_type(v) == SQLITE_NULL) return std::nullopt;
        return sqlite3_value_double(v);
    }
    const QVariant v = vrednost_(i);
    if (jeNullVrednost(v)) return std::nullopt;
    return v.toDouble();
}

std::optional<qint64> RedCitanja::ceo(int i) const {
    if (st_) {
        sqlite3_value* v = sqlite3_column_value(st_, i);
        if (sqlite3_value_type(v) == SQLITE_NULL) return std::nullopt;
        return sqlite3_value_int64(v);
    }
    const QVariant v = vrednost_(i);
    if (jeNullVrednost(v)) return std::nullopt;
    return v.toLongLong();
}

}  // namespace zorel::Sql
