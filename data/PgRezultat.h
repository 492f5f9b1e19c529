// A PostgreSQL result read straight from libpq: Qt's driver turns each value into a QVariant
// through a QString (dates and times through its ISO parser), which costs more than the read
// itself on a long list. The values are exactly the driver's: the same type for each column
// type, the same value, a Null of the column's type.
#pragma once
#include <QVariant>

class QSqlQuery;
struct pg_result;

namespace zorel::PgRezultat {

// The result the driver holds for an executed forward-only query: it reads such a query one row
// at a time as the server sends it, each row a result of its own (row 0) that the next one
// replaces; before the first row, the first row's or, when there are none, the end's, which
// describes the columns all the same. nullptr for another engine, a query that is not
// forward-only or a statement without rows.
const pg_result* tekuci(const QSqlQuery& q);

// The column's type and length as the driver's record gives them.
int tip(const pg_result* r, int kolona);
int duzina(const pg_result* r, int kolona);

// Whether the column's type is one read here; the driver reads the others.
bool citaSe(const pg_result* r, int kolona);
// The value as the driver gives it; false when the column's type is not read here or the value
// is a number only the driver reads (not a number, an infinity): the caller asks the driver then.
bool vrednost(const pg_result* r, int red, int kolona, QVariant* v);

}  // namespace zorel::PgRezultat
