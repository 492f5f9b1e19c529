#include "data/Formatiranje.h"

#include "data/Zaokruzi.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace zorel::formatiranje {

QString QtFormatDatuma(const QString& f) {
    QString r = f;
    if (r.contains(u'h', Qt::CaseInsensitive)) {
        r.replace(QStringLiteral("hh"), QStringLiteral("HH"), Qt::CaseInsensitive);
        r.replace(QStringLiteral("nn"), QStringLiteral("mm"));
        if (!r.contains(QStringLiteral("mm"))) return r;
        // "mm" after hours is minutes; before them months.
        const qsizetype h = r.indexOf(QStringLiteral("HH"));
        const qsizetype m = r.indexOf(QStringLiteral("mm"));
        if (m >= 0 && m < h) r.replace(m, 2, QStringLiteral("MM"));
        return r;
    }
    return r.replace(QStringLiteral("mm"), QStringLiteral("MM"));
}

QString Formatiraj(const QVariant& v, const QString& format) {
    if (!v.isValid() || v.isNull()) return QString();
    switch (v.typeId()) {
        case QMetaType::QDateTime:
            return v.toDateTime().toString(QtFormatDatuma(format));
        case QMetaType::QDate:
            return v.toDate().toString(QtFormatDatuma(format));
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong: {
            // "0" a decimal always written, "#" one written only when the number has it, as
            // the prints read a pattern ("0.00##" gives 2 to 4).
            const qsizetype tacka = format.indexOf(u'.');
            int decimala = 0, obavezno = 0;
            if (tacka >= 0)
                for (qsizetype i = tacka + 1;
                     i < format.size() && (format[i] == u'0' || format[i] == u'#'); ++i) {
                    ++decimala;
                    if (format[i] == u'0') obavezno = decimala;
                }
            QLocale l;
            if (!format.left(tacka < 0 ? format.size() : tacka).contains(u','))
                l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
            // Rounded on the decimal value, as prints round: 249.975 is 249.98, not the
            // binary 249.97499... cut.
            QString t = l.toString(ZaokruziNaParno(v.toDouble(), decimala), 'f', decimala);
            const QChar zarez = l.decimalPoint().front();
            for (int i = decimala; i > obavezno && t.endsWith(u'0'); --i) t.chop(1);
            if (t.endsWith(zarez)) t.chop(1);
            return t;
        }
        default:
            return v.toString();
    }
}

}  // namespace zorel::formatiranje
