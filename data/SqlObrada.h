// Queries whose rows are finished in code as they are read (a running total, say), so that a
// large result is not copied once more into a second set.
#pragma once
#include "data/Sql.h"

#include <QVector>

#include <functional>

namespace zorel::Sql {

// Called with each row, in order, after its values are read and before it is kept. It runs no
// statement on the query's connection: on PostgreSQL the rest of the rows are still arriving.
using ObradaReda = std::function<void(QVector<QVariant>& red)>;

RecordSet upit(const QSqlDatabase& db, const QString& sql, const Vezivanja& v,
               const ObradaReda& obradi);
RecordSet uSkup(QSqlQuery& q, const QString& sql, const ObradaReda& obradi);

}  // namespace zorel::Sql
