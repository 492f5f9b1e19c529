// Statements of the posting road prepared once per connection and reused: a posting runs the
// same few statements for every line, so parsing them again per line would cost more than
// running them.
#pragma once
#include "data/Sql.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace zorel::stock::pozicije {

// The prepared statement of this text on this connection, run with the values in the order of
// its placeholders (each placeholder written once). Greska on failure. A SELECT stands before
// its first row; the caller reads it and calls finish().
QSqlQuery& izvrsiPripremljen(const QSqlDatabase& db, const QString& sql,
                             std::initializer_list<QVariant> vrednosti);

// Reads the one row of an executed SELECT into a set (empty when there is none) and finishes.
RecordSet procitaj(QSqlQuery& q, const QString& sql);

}  // namespace zorel::stock::pozicije
