// The rows the loan tests start from: a whole number read by a statement, a natural person.
#pragma once
#include "data/Sql.h"

namespace zorel::test {

inline int celoKredita(const QSqlDatabase& db, const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(db, sql, v).toInt();
}

inline int osobaKredita(const QSqlDatabase& db, const char* prezime, const char* ime) {
    return celoKredita(db,
                       QStringLiteral("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES (:p, "
                                      ":i) RETURNING Fl_Id"),
                       {{QStringLiteral("p"), QString::fromUtf8(prezime)},
                        {QStringLiteral("i"), QString::fromUtf8(ime)}});
}

}  // namespace zorel::test
