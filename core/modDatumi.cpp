/*
 * Writes dates as literal text, cuts them down to their day or their time, and converts month
 * numbers to names and back through one table, so both directions agree.
 */
#include "core/modDatumi.h"

#include <array>

namespace zorel::modDatumi {
namespace {

const std::array<QString, 12>& naziviMeseci() {
    static const std::array<QString, 12> nazivi = {
        QStringLiteral("Januar"),  QStringLiteral("Februar"),  QStringLiteral("Mart"),
        QStringLiteral("April"),   QStringLiteral("Maj"),      QStringLiteral("Juni"),
        QStringLiteral("Juli"),    QStringLiteral("August"),   QStringLiteral("Septembar"),
        QStringLiteral("Oktobar"), QStringLiteral("Novembar"), QStringLiteral("Decembar")};
    return nazivi;
}

}  // namespace

QString DatumZaSql(const QDate& datum) {
    return QStringLiteral("CONVERT(DATETIME, '") + datum.toString(u"yyyy-MM-dd") +
           QStringLiteral(" 00:00:00', 102)");
}

QString DatumZaSql(const QDateTime& datum) { return DatumZaSql(datum.date()); }

QString DatumZaAccess(const QDateTime& datum) {
    const QDate d = datum.date();
    // 5 March 2024 at 14:30 gives #5/3/2024#.
    return QStringLiteral("#%1/%2/%3#").arg(d.day()).arg(d.month()).arg(d.year());
}

QDateTime SamoDatum(const QDateTime& datum) {
    QDateTime d = datum;
    // Changing the time on a copy keeps the time zone of the value, which a new QDateTime built
    // from the date alone would lose.
    d.setTime(QTime(0, 0));
    return d;
}

QDateTime SamoVreme(const QDateTime& datum) { return QDateTime(QDate(1899, 12, 30), datum.time()); }

// Any day of February 2024 gives 29; an invalid date gives 0.
int BrojDanaUMesecu(const QDateTime& datum) { return datum.date().daysInMonth(); }

QString NazivMeseca(int mesec) {
    if (mesec < 1 || mesec > 12) return QString();
    return naziviMeseci()[mesec - 1];
}

QString BrojMeseca(const QString& naziv) {
    if (naziv.isEmpty()) return QStringLiteral("0");
    const auto& nazivi = naziviMeseci();
    const auto it = std::find(nazivi.cbegin(), nazivi.cend(), naziv);
    if (it == nazivi.cend()) return QString();
    // The distance counts from 0, so Mart, at place 2, gives "3".
    return QString::number(it - nazivi.cbegin() + 1);
}

}  // namespace zorel::modDatumi
