// Change stamps the database keeps: a row of Oznake_Promena per group of tables, given a new
// random value by a trigger on each of the group's tables at every insert, update or delete
// (on PostgreSQL, truncation included, at the first such statement of a transaction). The
// value commits and rolls back with the change, whichever connection made it, so a list kept
// across openings is current while its group's stamp is the one read just before the list
// was, outside a transaction (inside one the list is read).
#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace zorel::OznakaPromena {

// The group's row and its triggers on `tabele`, made where missing (a new or upgraded
// database, or one whose triggers a restore left out); one catalogue read when all are there.
void napravi(const QSqlDatabase& db, const QString& grupa, const QStringList& tabele);

// The group's stamp; an invalid QVariant when the database keeps none.
QVariant procitaj(const QSqlDatabase& db, const QString& grupa);

}  // namespace zorel::OznakaPromena
