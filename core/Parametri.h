// The typed entries of a procedure's parameter list, one rule each: a text is cut to its
// column's width (as the provider would cut it) unless the caller passes it whole, a date that
// is not valid goes as Null.
#pragma once
#include "core/modOpsti.h"
#include "data/RecordSet.h"

#include <QDate>
#include <QDateTime>

namespace zorel::parametri {

// A text as it is, or cut to the parameter's width.
enum class Secenje { Ne, NaSirinu };

inline modOpsti::Parametar ceo(const QString& ime, int v) {
    return modOpsti::NapraviParametar(ime, AdoTip::adInteger, 4, v);
}
inline modOpsti::Parametar broj(const QString& ime, double v) {
    return modOpsti::NapraviParametar(ime, AdoTip::adDouble, 8, v);
}
inline modOpsti::Parametar logicki(const QString& ime, bool v) {
    return modOpsti::NapraviParametar(ime, AdoTip::adBoolean, 1, v);
}
inline modOpsti::Parametar tekst(const QString& ime, int sirina, const QString& v,
                                 int tip = AdoTip::adVarWChar, Secenje s = Secenje::NaSirinu) {
    return modOpsti::NapraviParametar(ime, tip, sirina,
                                      s == Secenje::NaSirinu ? v.left(sirina) : v);
}
inline modOpsti::Parametar datum(const QString& ime, const QDateTime& v, int tip = AdoTip::adDate) {
    return modOpsti::NapraviParametar(ime, tip, 8, v.isValid() ? QVariant(v) : QVariant());
}
// A day, from its midnight.
inline modOpsti::Parametar datum(const QString& ime, const QDate& d) {
    return datum(ime, d.startOfDay());
}

// The whole text, whatever its length (where the procedure or the card checks it itself).
inline modOpsti::Parametar tekstBezSecenja(const char* ime, int sirina, const QString& v) {
    return tekst(QLatin1String(ime), sirina, v, AdoTip::adVarWChar, Secenje::Ne);
}

// The same by a literal name ("@KomId").
inline modOpsti::Parametar ceo(const char* ime, int v) { return ceo(QLatin1String(ime), v); }
inline modOpsti::Parametar broj(const char* ime, double v) { return broj(QLatin1String(ime), v); }
inline modOpsti::Parametar logicki(const char* ime, bool v) {
    return logicki(QLatin1String(ime), v);
}
inline modOpsti::Parametar tekst(const char* ime, int sirina, const QString& v,
                                 int tip = AdoTip::adVarWChar, Secenje s = Secenje::NaSirinu) {
    return tekst(QLatin1String(ime), sirina, v, tip, s);
}
inline modOpsti::Parametar datum(const char* ime, const QDateTime& v, int tip = AdoTip::adDate) {
    return datum(QLatin1String(ime), v, tip);
}
inline modOpsti::Parametar datum(const char* ime, const QDate& d) {
    return datum(QLatin1String(ime), d);
}

}  // namespace zorel::parametri
