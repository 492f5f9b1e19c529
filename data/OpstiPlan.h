// Reads whose plan does not depend on the values bound: keyed reads over wide joins and views.
// On PostgreSQL such a statement, planned anew for every execution, can cost several times its
// execution; these run with the generic plan of their kept statement. Elsewhere a plain read.
#pragma once
#include "data/Sql.h"

namespace zorel::Sql {

RecordSet upitOpstimPlanom(const QSqlDatabase& db, const QString& sql, const Vezivanja& v);
// Reads over a whole firm whose generic plan, estimated without the values, would take a
// condition for one row and repeat a firm-wide sum for each row: on PostgreSQL planned for each
// run's values. Elsewhere a plain read.
RecordSet upitPosebnimPlanom(const QSqlDatabase& db, const QString& sql, const Vezivanja& v);

}  // namespace zorel::Sql
