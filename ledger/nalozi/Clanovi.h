// What the voucher classes share: the parameter entries of dates and the zero-date rule.
#pragma once
#include "core/Parametri.h"
#include "core/modOpsti.h"
#include "data/RecordSet.h"
#include "masterdata/klasifikacija/Clanovi.h"

#include <QDate>
#include <QDateTime>

namespace zorel::nalozi {

using klasifikacija::broj;
using klasifikacija::brojPolja;
using klasifikacija::ceo;
using klasifikacija::logicki;
using klasifikacija::prijavi;
using klasifikacija::tekst;
using klasifikacija::tiho;

using parametri::datum;
// A date left at zero (none, or on or before the zero date 30 December 1899).
inline bool jeNulti(const QDateTime& d) { return !d.isValid() || d.date() <= QDate(1899, 12, 30); }
// The open bounds of a list: a zero start is 1 January 1900, a zero end 31 December 2100.
inline QDateTime odDatuma(const QDateTime& d) {
    return jeNulti(d) ? QDateTime(QDate(1900, 1, 1), QTime(0, 0)) : d;
}
inline QDateTime doDatuma(const QDateTime& d) {
    return jeNulti(d) ? QDateTime(QDate(2100, 12, 31), QTime(0, 0)) : d;
}

}  // namespace zorel::nalozi
