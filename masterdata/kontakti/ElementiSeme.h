// The payroll schemes live in a later folder; it tells the payee accounts which scheme lines
// carry a contribution element ("RADNIK_PIO", ...). Until it does, no line carries any.
#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace zorel::ElementiSeme {

using Stavke = std::function<QList<int>(const QSqlDatabase& db, const QString& element)>;

// An empty function forgets the one installed.
Stavke postavi(Stavke s);  // the one it replaces
// The scheme lines (Sop_Id) of the element, on the connection given.
QList<int> stavke(const QSqlDatabase& db, const QString& element);

}  // namespace zorel::ElementiSeme
