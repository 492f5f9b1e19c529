// modDatumi: dates written for SQL text and record-set filters, month names, days of a month.
#pragma once
#include <QDateTime>
#include <QString>

namespace zorel::modDatumi {

// "CONVERT(DATETIME, 'yyyy-mm-dd 00:00:00', 102)"; the time of day is dropped. Queries bind
// dates as parameters instead of pasting this text into SQL.
QString DatumZaSql(const QDate& datum);
QString DatumZaSql(const QDateTime& datum);
// "#d/m/yyyy#", day first, no leading zeros: the date literal of record-set filters.
QString DatumZaAccess(const QDateTime& datum);
// The same day at midnight.
QDateTime SamoDatum(const QDateTime& datum);
// The time of day on day 0 (30 December 1899).
QDateTime SamoVreme(const QDateTime& datum);
int BrojDanaUMesecu(const QDateTime& datum);
// "Januar" ... "Decembar" for 1 to 12, an empty text for any other number.
QString NazivMeseca(int mesec);
// "1" ... "12" for a month name written exactly so, "0" for an empty text, else an empty text.
QString BrojMeseca(const QString& naziv);

}  // namespace zorel::modDatumi
