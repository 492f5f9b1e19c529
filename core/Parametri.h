// The typed entries of a procedure's parameter list, one rule each: a text is cut to its
// column's width (as the provider would cut it) unless the caller passes it whole, a date that
// is not valid goes as Null (where asked, also the zero day of an empty date box and any before).
#pragma once
#include "core/modOpsti.h"
#include "data/DatumPolja.h"
#include "data/RecordSet.h"
#include "data/Sesija.h"

#include <QDate>
#include <QDateTime>

namespace zorel::parametri {

// A text as it is, or cut to the parameter's width.
enum class Secenje { Ne, NaSirinu };
// A date on or before the zero day (30.12.1899) as it is, or as Null.
enum class NultiDan { Vazi, KaoNull };

inline modOpsti::Parametar ceo(const QString& ime, int v) {
    return modOpsti::NapraviParametar(ime, AdoTip::adInteger, 4, v);
}
inline modOpsti::Parametar broj(const QString& ime, double v) {
    return modOpsti::NapraviParametar(ime, AdoTip::adDouble, 8, v);
}
inline modOpsti::Parametar logicki(const QString& ime, bool v) {
    return modOpsti::NapraviParametar(ime, AdoTip::adBoolean, 1, v);
}
// A truth value as the number -1 or 0, under the type the procedure declares.
inline modOpsti::Parametar istina(const QString& ime, bool v, int tip = AdoTip::adBoolean) {
    return modOpsti::NapraviParametar(ime, tip, 1, v ? -1 : 0);
}
// A value whose type the procedure takes from the value itself.
inline modOpsti::Parametar vrednost(const QString& ime, const QVariant& v) {
    return modOpsti::NapraviParametar(ime, AdoTip::adEmpty, 0, v);
}
inline modOpsti::Parametar tekst(const QString& ime, int sirina, const QString& v,
                                 int tip = AdoTip::adVarWChar, Secenje s = Secenje::NaSirinu) {
    return modOpsti::NapraviParametar(ime, tip, sirina,
                                      s == Secenje::NaSirinu ? v.left(sirina) : v);
}
inline modOpsti::Parametar datum(const QString& ime, const QDateTime& v, int tip = AdoTip::adDate) {
    return modOpsti::NapraviParametar(ime, tip, 8, v.isValid() ? QVariant(v) : QVariant());
}
inline modOpsti::Parametar datum(const QString& ime, const QDateTime& v, NultiDan n,
                                 int tip = AdoTip::adDate) {
    const bool nula =
        n == NultiDan::KaoNull && v.isValid() && v.date() <= DatumPolja::NultiDatum().date();
    return datum(ime, nula ? QDateTime() : v, tip);
}
// A day, from its midnight.
inline modOpsti::Parametar datum(const QString& ime, const QDate& d) {
    return datum(ime, d.startOfDay());
}

// A value as read from a row or a field: it goes as it is (a Null stays Null, a text whole,
// a date's text or day unconverted) under the type the procedure declares.
inline modOpsti::Parametar ceo(const QString& ime, const QVariant& v) {
    return modOpsti::NapraviParametar(ime, AdoTip::adInteger, 4, v);
}
inline modOpsti::Parametar tekstBezSecenja(const QString& ime, int sirina, const QVariant& v,
                                           int tip = AdoTip::adVarWChar) {
    return modOpsti::NapraviParametar(ime, tip, sirina, v);
}
inline modOpsti::Parametar datum(const QString& ime, const QVariant& v, int tip) {
    return modOpsti::NapraviParametar(ime, tip, 8, v);
}

// Values joined by commas into one text of any length (a procedure's list parameter).
inline modOpsti::Parametar lista(const QString& ime, const QStringList& l) {
    const QString v = l.join(QLatin1Char(','));
    return modOpsti::NapraviParametar(ime, AdoTip::adLongVarWChar, int(v.size()), v);
}

// The values of one column, one per row, as they are (a procedure's array parameter).
inline modOpsti::Parametar niz(const char* ime, const QVariantList& l) {
    return modOpsti::NapraviParametar(QLatin1String(ime), AdoTip::adArray, int(l.size()), l);
}

// The active firm's @KomId.
inline modOpsti::Parametar firma() { return ceo(QStringLiteral("@KomId"), sesija().lngKomId); }

// The whole text, whatever its length (where the procedure or the card checks it itself).
inline modOpsti::Parametar tekstBezSecenja(const char* ime, int sirina, const QString& v,
                                           int tip = AdoTip::adVarWChar) {
    return tekst(QLatin1String(ime), sirina, v, tip, Secenje::Ne);
}

// The same by a literal name ("@KomId").
inline modOpsti::Parametar ceo(const char* ime, int v) { return ceo(QLatin1String(ime), v); }
inline modOpsti::Parametar lista(const char* ime, const QStringList& l) {
    return lista(QLatin1String(ime), l);
}
inline modOpsti::Parametar broj(const char* ime, double v) { return broj(QLatin1String(ime), v); }
inline modOpsti::Parametar logicki(const char* ime, bool v) {
    return logicki(QLatin1String(ime), v);
}
inline modOpsti::Parametar istina(const char* ime, bool v, int tip = AdoTip::adBoolean) {
    return istina(QLatin1String(ime), v, tip);
}
inline modOpsti::Parametar vrednost(const char* ime, const QVariant& v) {
    return vrednost(QLatin1String(ime), v);
}
inline modOpsti::Parametar tekst(const char* ime, int sirina, const QString& v,
                                 int tip = AdoTip::adVarWChar, Secenje s = Secenje::NaSirinu) {
    return tekst(QLatin1String(ime), sirina, v, tip, s);
}
inline modOpsti::Parametar datum(const char* ime, const QDateTime& v, int tip = AdoTip::adDate) {
    return datum(QLatin1String(ime), v, tip);
}
inline modOpsti::Parametar datum(const char* ime, const QDateTime& v, NultiDan n,
                                 int tip = AdoTip::adDate) {
    return datum(QLatin1String(ime), v, n, tip);
}
inline modOpsti::Parametar datum(const char* ime, const QDate& d) {
    return datum(QLatin1String(ime), d);
}
inline modOpsti::Parametar ceo(const char* ime, const QVariant& v) {
    return ceo(QLatin1String(ime), v);
}
inline modOpsti::Parametar tekstBezSecenja(const char* ime, int sirina, const QVariant& v,
                                           int tip = AdoTip::adVarWChar) {
    return tekstBezSecenja(QLatin1String(ime), sirina, v, tip);
}

}  // namespace zorel::parametri
