/*
 * Turns numbers and dates into text from a pattern. BrojSrpski builds the Serbian form itself from
 * C-locale digits, so the desktop's settings don't touch it, while Formatiraj picks a branch by
 * the variant's type and writes numbers through the default QLocale. Both round with
 * ZaokruziNaParno before they print, and date patterns go through QtFormatDatuma first.
 */
#include "data/Formatiranje.h"

#include "data/Zaokruzi.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <charconv>
#include <cmath>
#include <string_view>

namespace zorel::formatiranje {

// Qt reads "mm" as minutes and "MM" as months, so an "h" in the pattern decides what "mm" means:
// "dd.mm.yyyy hh:nn" becomes "dd.MM.yyyy HH:mm", while without hours "mm" is months.
QString QtFormatDatuma(const QString& f) {
    QString r = f;
    if (r.contains(u'h', Qt::CaseInsensitive)) {
        r.replace(QStringLiteral("hh"), QStringLiteral("HH"), Qt::CaseInsensitive);
        r.replace(QStringLiteral("nn"), QStringLiteral("mm"));
        if (!r.contains(QStringLiteral("mm"))) return r;
        // "mm" after hours is minutes; before them months.
        const qsizetype h = r.indexOf(QStringLiteral("HH"));
        const qsizetype m = r.indexOf(QStringLiteral("mm"));
        // In "dd.mm.yyyy HH:mm" the first "mm" is at 3 and "HH" at 11, so just those two
        // characters change.
        if (m >= 0 && m < h) r.replace(m, 2, QStringLiteral("MM"));
        return r;
    }
    return r.replace(QStringLiteral("mm"), QStringLiteral("MM"));
}

namespace {
// The C form's point and comma exchanged.
QString uSrpski(QString t) {
    // One pass over the characters: two replaces in a row would turn the fresh points back into
    // commas.
    for (QChar& ch : t) {
        if (ch == u',')
            ch = u'.';
        else if (ch == u'.')
            ch = u',';
    }
    return t;
}
}  // namespace

QString BrojSrpski(double broj, const QString& format) {
    if (format.isEmpty()) return uSrpski(QLocale::c().toString(broj + 0.0, 'g', 15));  // no -0
    const qsizetype tacka = format.indexOf(u'.');
    const int decimala = tacka < 0 ? 0 : int(format.size() - tacka - 1);
    const bool grupisi = format.left(tacka < 0 ? format.size() : tacka).contains(u',');
    // "#" after the point: a decimal printed only when the number has it.
    const qsizetype neobavezna = tacka < 0 ? -1 : format.indexOf(u'#', tacka);
    // "0.00##" has its point at 1 and the first "#" at 4: decimala is 4 and najmanje 2, so 2.5
    // goes from "2.5000" to "2,50".
    const int najmanje = neobavezna < 0 ? decimala : int(neobavezna - tacka - 1);
    const double z = ZaokruziNaParno(broj, decimala);
    // Infinity and NaN have no digits to group, so they leave before the digit loop.
    if (!std::isfinite(z)) return uSrpski(QLocale::c().toString(z, 'f', decimala));
    // The digits in the C form, grouped by threes with "." and the decimals after ",".
    char c[400];
    // fabs keeps the sign out of the digits, where it would count as one in the grouping; a text
    // too long for the buffer falls back to the ungrouped form below.
    const auto [kraj, greska] =
        std::to_chars(c, c + sizeof c, std::fabs(z), std::chars_format::fixed, decimala);
    if (greska != std::errc()) return uSrpski(QLocale::c().toString(z, 'f', decimala));
    const int n = int(kraj - c);
    const std::string_view cifre(c, size_t(n));
    const size_t zarez = cifre.find('.');
    const std::string_view ceo = cifre.substr(0, zarez);
    const std::string_view dec =
        zarez == std::string_view::npos ? std::string_view() : cifre.substr(zarez + 1);
    size_t decimale = dec.size();
    while (decimale > size_t(najmanje) && dec[decimale - 1] == '0') --decimale;
    QString t;
    t.reserve(n + n / 3 + 2);
    if (z < 0) t += u'-';  // -0.00 prints as 0.00
    for (size_t i = 0; i < ceo.size(); ++i) {
        // A point goes in where a multiple of three digits remains: 1234567 gets one at i = 1 and
        // i = 4, giving 1.234.567.
        if (grupisi && i > 0 && (ceo.size() - i) % 3 == 0) t += u'.';
        t += QLatin1Char(ceo[i]);
    }
    if (decimale > 0) {
        t += u',';
        for (size_t i = 0; i < decimale; ++i) t += QLatin1Char(dec[i]);
    }
    return t;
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
            // Counting stops at the first other character; obavezno is the place of the last "0",
            // so a "#" before it is written too.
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
            // With "0.##", 5 goes from "5.00" to "5." and then "5": a decimal sign left without
            // decimals is dropped.
            if (t.endsWith(zarez)) t.chop(1);
            return t;
        }
        default:
            return v.toString();
    }
}

}  // namespace zorel::formatiranje
