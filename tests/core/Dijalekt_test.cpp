// The text a date binds as on each engine: Qt's ISO form with a space, milliseconds only on
// PostgreSQL and only when there are any; an invalid date binds as Null.
#include "data/Dijalekt.h"

#include <gtest/gtest.h>
#include <QDateTime>

using namespace zorel;

namespace {

TEST(Dijalekt, DatumZaVezivanje) {
    using M = Dijalekt::Motor;
    const QDateTime datumi[] = {
        QDateTime(QDate(2026, 2, 11), QTime(0, 0)),
        QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59, 7)),
        QDateTime(QDate(1899, 12, 30), QTime(9, 5, 3, 120)),
        QDateTime(QDate(1, 1, 1), QTime(0, 0, 0, 999)),
        QDateTime(QDate(12026, 6, 1), QTime(12, 0)),
    };
    for (const QDateTime& d : datumi) {
        SCOPED_TRACE(d.toString(Qt::ISODateWithMs).toStdString());
        for (const M m : {M::PostgreSQL, M::SQLite}) {
            const bool ms = m == M::PostgreSQL && d.time().msec() != 0;
            const QString ocekivano = d.date().toString(Qt::ISODate) + QLatin1Char(' ') +
                                      d.time().toString(ms ? Qt::ISODateWithMs : Qt::ISODate);
            EXPECT_EQ(Dijalekt::zaVezivanje(m, d).toString(), ocekivano);
            EXPECT_EQ(Dijalekt::zaVezivanje(m, d.date()).toString(),
                      d.date().toString(Qt::ISODate) + QStringLiteral(" 00:00:00"));
        }
    }
    EXPECT_TRUE(Dijalekt::zaVezivanje(M::PostgreSQL, QDateTime()).isNull());
}

}  // namespace
