// A field's date as the program reads it: the one reading behind modStandardneFunkcije's
// DajDatumPolja, so the data library's date results and the business code agree.
#pragma once
#include <QDateTime>
#include <QVariant>

namespace zorel::DatumPolja {

// The zero date (30.12.1899) that stands for an empty date; its day alone (no time-zone look-up).
QDateTime NultiDatum();
inline QDate NultiDan() { return QDate(1899, 12, 30); }
// Null: the zero date; a date, a date-time or a text of one (ISO as SQLite gives it, else the
// locale's short form) as that date-time; anything else "Type mismatch" (Greska 13).
QDateTime DajDatumPolja(const QVariant& polje);

}  // namespace zorel::DatumPolja
