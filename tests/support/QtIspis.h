// Readable Qt values in test failure messages.
#pragma once
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads stand in the global
// namespace, beside the Qt types they print.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QDateTime& d, std::ostream* os) {
    *os << d.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString();
}
inline void PrintTo(const QDate& d, std::ostream* os) {
    *os << d.toString(Qt::ISODate).toStdString();
}
inline void PrintTo(const QVariant& v, std::ostream* os) {
    // An invalid QVariant prints as Null; one holding the int 5 prints as int(5).
    if (!v.isValid())
        *os << "Null";
    else
        *os << v.typeName() << "(" << v.toString().toStdString() << ")";
}
