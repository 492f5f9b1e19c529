#include "core/Unos.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace zorel::unos {
namespace {

bool cifre(QStringView s) {
    for (const QChar z : s)
        if (z.unicode() < u'0' || z.unicode() > u'9') return false;
    return true;
}

// "1.234.567": a first group of one to three digits, then groups of three, joined by points.
bool grupisano(QStringView s, QString* bez) {
    const QList<QStringView> grupe = s.split(u'.');
    if (grupe.size() < 2) return false;
    for (qsizetype i = 0; i < grupe.size(); ++i) {
        const qsizetype n = grupe[i].size();
        if (!cifre(grupe[i]) || (i == 0 ? n < 1 || n > 3 : n != 3)) return false;
    }
    *bez = s.toString().remove(u'.');
    return true;
}

}  // namespace

std::optional<double> Broj(const QString& tekst) {
    QStringView t = QStringView(tekst).trimmed();
    QString broj;
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) {
        if (t.front() == u'-') broj = QStringLiteral("-");
        t = t.mid(1);
    }
    QString ceo, decimale;
    if (t.count(u',') > 1) return std::nullopt;
    if (const qsizetype z = t.indexOf(u','); z >= 0) {
        const QStringView levo = t.left(z);
        decimale = t.mid(z + 1).toString();
        if (!cifre(decimale)) return std::nullopt;
        if (levo.contains(u'.')) {
            if (!grupisano(levo, &ceo)) return std::nullopt;
        } else {
            if (!cifre(levo)) return std::nullopt;
            ceo = levo.toString();
        }
    } else if (t.count(u'.') > 1) {
        if (!grupisano(t, &ceo)) return std::nullopt;
    } else {
        const qsizetype p = t.indexOf(u'.');
        ceo = (p < 0 ? t : t.left(p)).toString();
        if (p >= 0) decimale = t.mid(p + 1).toString();
        if (!cifre(ceo) || !cifre(decimale)) return std::nullopt;
    }
    if (ceo.isEmpty() && decimale.isEmpty()) return std::nullopt;
    broj += (ceo.isEmpty() ? QStringLiteral("0") : ceo) + u'.' +
            (decimale.isEmpty() ? QStringLiteral("0") : decimale);
    bool ok = false;
    const double d = QLocale::c().toDouble(broj, &ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return d + 0.0;
}

std::optional<qlonglong> CeoBroj(const QString& tekst) {
    QStringView t = QStringView(tekst).trimmed();
    const bool minus = !t.isEmpty() && t.front() == u'-';
    if (!t.isEmpty() && (t.front() == u'-' || t.front() == u'+')) t = t.mid(1);
    if (t.isEmpty() || t.size() > 15 || !cifre(t)) return std::nullopt;
    const qlonglong n = t.toLongLong();
    return minus ? -n : n;
}

QDate NajranijiDatum() { return QDate(1900, 1, 1); }
QDate NajkasnijiDatum() { return QDate(2100, 12, 31); }

QDate Datum(const QString& tekst) {
    static const QRegularExpression sTackama(
        QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{2}|\\d{4})\\.?$"));
    static const QRegularExpression bezTacaka(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2}|\\d{4})$"));
    const QString t = tekst.trimmed();
    QRegularExpressionMatch m = sTackama.match(t);
    if (!m.hasMatch()) m = bezTacaka.match(t);
    if (!m.hasMatch()) return QDate();
    int godina = m.captured(3).toInt();
    if (m.captured(3).size() == 2) godina += godina < 50 ? 2000 : 1900;
    const QDate d(godina, m.captured(2).toInt(), m.captured(1).toInt());
    if (!d.isValid() || d < NajranijiDatum() || d > NajkasnijiDatum()) return QDate();
    return d;
}

QString PorukaBroja(const QString& tekst, bool ceo) {
    return QStringLiteral("\"") + tekst.trimmed() +
           (ceo ? QStringLiteral("\" nije ceo broj. Upi{ite samo cifre.")
                : QStringLiteral("\" nije broj. Decimale se odvajaju zarezom (1.234,50)."));
}

QString PorukaDatuma(const QString& tekst) {
    return QStringLiteral("\"") + tekst.trimmed() +
           QStringLiteral(
               "\" nije datum. Upi{ite dan, mesec i godinu (15.03.2026 ili "
               "15032026), od 01.01.1900 do 31.12.2100.");
}

}  // namespace zorel::unos
