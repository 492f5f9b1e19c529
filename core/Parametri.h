// The typed entries of a procedure's parameter list, one rule each: a text is cut to its
// column's width (as the provider would cut it), a date that is not valid goes as Null.
#pragma once
#include "core/modOpsti.h"
#include "data/RecordSet.h"

#include <QDate>
#include <QDateTime>

namespace zorel::parametri {

inline modOpsti::Parametar ceo(const char* ime, int v) {
    return modOpsti::NapraviParametar(QLatin1String(ime), AdoTip::adInteger, 4, v);
}
inline modOpsti::Parametar broj(const char* ime, double v) {
    return modOpsti::NapraviParametar(QLatin1String(ime), AdoTip::adDouble, 8, v);
}
inline modOpsti::Parametar logicki(const char* ime, bool v) {
    return modOpsti::NapraviParametar(QLatin1String(ime), AdoTip::adBoolean, 1, v);
}
inline modOpsti::Parametar tekst(const char* ime, int sirina, const QString& v,
                                 int tip = AdoTip::adVarWChar) {
    return modOpsti::NapraviParametar(QLatin1String(ime), tip, sirina, v.left(sirina));
}
inline modOpsti::Parametar datum(const char* ime, const QDateTime& v, int tip = AdoTip::adDate) {
    return modOpsti::NapraviParametar(QLatin1String(ime), tip, 8,
                                      v.isValid() ? QVariant(v) : QVariant());
}
// A day, from its midnight.
inline modOpsti::Parametar datum(const char* ime, const QDate& d) {
    return datum(ime, d.startOfDay());
}

}  // namespace zorel::parametri
