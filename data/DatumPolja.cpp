#include "data/DatumPolja.h"

#include "data/Greska.h"

#include <QLocale>

namespace zorel::DatumPolja {
namespace {

// ISO text as SQLite gives it ("2011-03-05 00:00:00"), else the locale's short form.
QDateTime datumIzTeksta(const QString& tekst) {
    const QString t = tekst.trimmed();
    QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (d.isValid()) return d;
    const QLocale lokal;
    d = lokal.toDateTime(t, QLocale::ShortFormat);
    if (d.isValid()) return d;
    const QDate dan = lokal.toDate(t, QLocale::ShortFormat);
    return dan.isValid() ? dan.startOfDay() : QDateTime();
}

}  // namespace

QDateTime NultiDatum() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }

QDateTime DajDatumPolja(const QVariant& v) {
    if (v.isNull()) return NultiDatum();
    QDateTime d;
    switch (v.typeId()) {
        case QMetaType::QDateTime:
            d = v.toDateTime();
            break;
        case QMetaType::QDate:
            d = v.toDate().startOfDay();
            break;
        case QMetaType::QString:
            d = datumIzTeksta(v.toString());
            break;
        default:
            break;
    }
    // The source is the standard functions' module, whose reading this is.
    if (!d.isValid())
        throw Greska(QStringLiteral("modStandardneFunkcije"), QStringLiteral("Type mismatch"), 13);
    return d;
}

}  // namespace zorel::DatumPolja
