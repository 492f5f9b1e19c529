// Queries whose rows are finished in code as they are read (a running total, say), so that a
// large result is not copied once more into a second set.
#pragma once
#include "data/Sql.h"

#include <QVector>

#include <functional>
#include <optional>

struct sqlite3_stmt;

namespace zorel::Sql {

// Called with each row, in order, after its values are read and before it is kept. It runs no
// statement on the query's connection: on PostgreSQL the rest of the rows are still arriving.
using ObradaReda = std::function<void(QVector<QVariant>& red)>;

RecordSet upit(const QSqlDatabase& db, const QString& sql, const Vezivanja& v,
               const ObradaReda& obradi);
RecordSet uSkup(QSqlQuery& q, const QString& sql, const ObradaReda& obradi);

// A row as it is read, each value read once: nothing for Null. On SQLite the values come
// straight from the statement, elsewhere as `vrednost` gives them; they hold only while the
// call that gets the row runs.
class RedCitanja {
  public:
    RedCitanja(sqlite3_stmt* st, std::function<QVariant(int)> vrednost)
        : st_(st), vrednost_(std::move(vrednost)) {}
    std::optional<double> broj(int i) const;
    std::optional<qint64> ceo(int i) const;

  private:
    sqlite3_stmt* st_;
    std::function<QVariant(int)> vrednost_;
};

// Runs a read with its values bound and hands each row to `obradi` as it is read, keeping
// none: rows summed in code are never held whole (SQLite groups only by sorting every row).
// `obradi` runs no statement on the connection.
void prodji(const QSqlDatabase& db, const QString& sql, const Vezivanja& v,
            const std::function<void(const RedCitanja&)>& obradi);

}  // namespace zorel::Sql
