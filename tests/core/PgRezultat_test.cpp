// Values read from a PostgreSQL result by the data layer itself against the driver's own: for
// every column type the same type, value and Null; and whole sets read by the data layer against
// sets read through the driver, on both engines.
#include "data/PgRezultat.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "tests/support/BazaTest.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include "data/Tekst.h"

using namespace zorel;

namespace {

// Text for failure messages. The type name comes first, so two values that print alike but differ
// in type can be told apart; "?" stands in where the type has no name.
QString opis(const QVariant& v) {
    QString t = QString::fromLatin1(v.metaType().name() ? v.metaType().name() : "?");
    // Must come before the conversions below, which would show a Null as an ordinary value such as
    // 0 or an empty text.
    if (v.isNull()) return t + s(" Null");
    if (v.metaType().id() == QMetaType::QDateTime)
        return t + QLatin1Char(' ') + v.toDateTime().toString(Qt::ISODateWithMs) + s(" spec ") +
               QString::number(int(v.toDateTime().timeSpec()));
    // In hex, so that zero and unprintable bytes show in the message.
    if (v.metaType().id() == QMetaType::QByteArray) return t + s(" ") + v.toByteArray().toHex();
    // Seventeen significant digits tell any two different doubles apart: 0.1 shows as
    // 0.10000000000000001.
    if (v.metaType().id() == QMetaType::Double)
        return t + s(" ") + QString::number(v.toDouble(), 'g', 17);
    return t + QLatin1Char(' ') + v.toString();
}

// The same type, Null-ness and value (a date-time also in the same time spec).
bool isti(const QVariant& a, const QVariant& b) {
    // The types are compared first because QVariant's own == converts between number types, so an
    // int 5 and a qlonglong 5 would pass as equal.
    if (a.metaType() != b.metaType() || a.isNull() != b.isNull() || a.isValid() != b.isValid())
        return false;
    if (a.isNull()) return true;
    switch (a.metaType().id()) {
        // Compared exactly, with no tolerance, since both sides should come from the same digits.
        // NaN is not equal to itself, so two NaNs need their own test.
        case QMetaType::Double: {
            const double x = a.toDouble(), y = b.toDouble();
            return (std::isnan(x) && std::isnan(y)) || x == y;
        }
        // Two date-times are equal when they name the same moment, even if one is in UTC and the
        // other in local time; the time spec is therefore compared as well.
        case QMetaType::QDateTime:
            return a.toDateTime() == b.toDateTime() &&
                   a.toDateTime().timeSpec() == b.toDateTime().timeSpec() &&
                   a.toDateTime().isValid() == b.toDateTime().isValid();
        default:
            return a == b;
    }
}

struct SlucajPgRezultat {
    // Spliced into the statement as it stands, not bound, so a text or a date carries its own SQL
    // quotes inside the C++ string.
    const char* vrednost;  // SQL literal
    const char* tip;
    // With true, PgRezultat::vrednost has to read both the value and the Null of this type. With
    // false nothing is demanded, but a value it gives all the same must still match the driver's.
    bool nasa;  // read by the data layer (otherwise, or a Null, by the driver)
};

// The rows sit at the edges of each type: the least and greatest integers, numerics with more
// digits than a double holds, the smallest double, days before 1970 and before Christ.
// 23:59:59.9996 has a fraction finer than a millisecond, where rounding up would change the day;
// 02:30 on 2026-03-29 is an hour that Central European clocks skip.
const SlucajPgRezultat kSlucajevi[] = {
    {"0", "integer", true},
    {"-2147483648", "integer", true},
    {"2147483647", "integer", true},
    {"-32768", "smallint", true},
    {"0", "bigint", true},
    {"9223372036854775807", "bigint", true},
    {"-9223372036854775808", "bigint", true},
    {"-12345678901234.5678", "numeric(20,4)", true},
    {"0.1", "numeric", true},
    {"123456789012345678901234567890.123", "numeric", true},
    {"-0.000001", "numeric", true},
    {"'NaN'", "numeric", false},
    {"1.5e300", "double precision", true},
    {"-0.1", "double precision", true},
    {"5e-324", "double precision", true},
    {"'-Infinity'", "double precision", false},
    {"1.1", "real", true},
    {"3.4e38", "real", true},
    {"true", "boolean", true},
    {"false", "boolean", true},
    {"''", "text", true},
    {"'Čačak, Ђурђевдан, 日本'", "varchar(50)", true},
    {"'ab'", "char(6)", true},
    {"'pg_class'", "name", true},
    {"'1969-07-20'", "date", true},
    {"'1900-02-28'", "date", true},
    {"'0001-01-01'", "date", true},
    {"'0044-03-15 BC'", "date", true},
    {"'infinity'", "date", true},
    {"'1969-12-31 23:59:59'", "timestamp", true},
    {"'1901-12-13 20:45:52'", "timestamp", true},
    {"'2026-01-02 03:04:05.1235'", "timestamp", true},
    {"'2026-01-02 03:04:05.000001'", "timestamp", true},
    {"'1969-12-31 23:59:59.9996'", "timestamp", true},
    {"'2026-03-29 02:30:00'", "timestamp", true},
    {"'-infinity'", "timestamp", true},
    {"'2026-06-01 12:00:00+02'", "timestamptz", false},
    {"'12:34:56'", "time", true},
    {"'23:59:59.9999'", "time", true},
    {"'00:00:00.5'", "time", true},
    {"'\\x00ff4127'", "bytea", true},
    {"''", "bytea", true},
    {"'{1,2}'", "integer[]", false},
    {"'a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11'", "uuid", false},
};

class PgRezultatDb : public test::BazaTest {};

// Each case is read three ways: straight from the server's result, by QSqlQuery::value, and as a
// whole set. The driver's answer is the expected one throughout, so no expected values are written
// in the table.
TEST_F(PgRezultatDb, VrednostiSuKaoDrajverove) {
    if (!jePostgres()) GTEST_SKIP() << "PostgreSQL only";
    for (const SlucajPgRezultat& c : kSlucajevi) {
        for (const bool null : {false, true}) {
            // The Null is cast too, as in CAST(NULL AS integer), so the column keeps its type
            // though it holds no value.
            const QString izraz =
                s("CAST(%1 AS %2)").arg(null ? s("NULL") : s(c.vrednost), s(c.tip));
            SCOPED_TRACE(izraz.toStdString());
            QSqlQuery q(db());
            // Has to be set before exec, which decides by it how the rows are fetched.
            q.setForwardOnly(true);
            // Makes the driver give a numeric as a double; under the high precision policy it
            // would be a text and the types would not match.
            q.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
            ASSERT_TRUE(q.exec(s("SELECT ") + izraz + s(" AS Vr")))
                << q.lastError().text().toStdString();
            // The column's type and length are checked before any row is read, from the result
            // alone.
            const pg_result* r = PgRezultat::tekuci(q);
            ASSERT_NE(r, nullptr);
            const QSqlField f = q.record().field(0);
            EXPECT_EQ(PgRezultat::tip(r, 0), f.metaType().id());
            EXPECT_EQ(PgRezultat::duzina(r, 0), f.length());
            ASSERT_TRUE(q.next());
            // Asked for again after next() and not reused, since a forward-only query may replace
            // its result as it moves.
            r = PgRezultat::tekuci(q);
            ASSERT_NE(r, nullptr);
            const QVariant drajver = q.value(0);
            QVariant nasa;
            // The return value tells whether the cell was read here; false leaves it to the
            // driver, and nasa is then not looked at.
            const bool procitana = PgRezultat::vrednost(r, 0, 0, &nasa);
            if (c.nasa) {
                EXPECT_TRUE(procitana);
            }
            if (procitana) {
                EXPECT_TRUE(isti(nasa, drajver))
                    << opis(nasa).toStdString() << " / " << opis(drajver).toStdString();
            }
            // As a set: what the data layer leaves to the driver comes from it.
            const QString sql = s("SELECT ") + izraz + s(" AS Vr");
            QSqlQuery red(db());
            Sql::izvrsiUpit(red, sql, {});
            // uSkup collects the rows through the driver, while upit chooses the reader itself.
            // For a type such as uuid both must still give the same column type and value.
            const RecordSet krozDrajver = Sql::uSkup(red, sql);
            const RecordSet skup = Sql::upit(db(), sql);
            ASSERT_EQ(skup.RecordCount(), 1);
            EXPECT_EQ(skup.definicija(0).tip, krozDrajver.definicija(0).tip);
            EXPECT_TRUE(isti(skup.value(0), krozDrajver.value(0)))
                << opis(skup.value(0)).toStdString() << " / "
                << opis(krozDrajver.value(0)).toStdString();
        }
    }
}

// A set read by the data layer (with bindings through a kept statement, without through a new
// one) is the set read through the driver row by row.
TEST_F(PgRezultatDb, SkupJeKaoKrozDrajver) {
    // @ID@, DATETIME and BLOB are not PostgreSQL type names, so the statement goes through
    // Shema::izvrsiDdl and not straight to the database.
    Shema::izvrsiDdl(db(), s("CREATE TABLE Test_Tipovi (Tt_Id @ID@, Tt_Ceo INTEGER, "
                             "Tt_Veliki BIGINT, Tt_Iznos NUMERIC(20,4), Tt_Realan DOUBLE "
                             "PRECISION, Tt_Naziv VARCHAR(40), Tt_Datum DATE, Tt_Vreme DATETIME, "
                             "Tt_Slika BLOB, Tt_Aktivan INTEGER);"));
    const QString upis =
        s("INSERT INTO Test_Tipovi (Tt_Ceo, Tt_Veliki, Tt_Iznos, Tt_Realan, Tt_Naziv, Tt_Datum, "
          "Tt_Vreme, Tt_Slika, Tt_Aktivan) VALUES (:c, :v, :i, :r, :n, :d, :t, :s, :a)");
    // The fields bear the names of the insert's placeholders, and are QVariants so that any of
    // them can also be nista.
    struct Red {
        QVariant c, v, i, r, n, d, t, s, a;
    };
    // An invalid QVariant is bound as Null.
    const QVariant nista;
    // The byte array gets its length, 4, because it starts with a zero byte and would otherwise
    // end there. Its literal is split after \xff so that the A is not taken as a further hex
    // digit. The second row is Null in every bound column.
    const Red redovi[] = {
        {-5, qlonglong(-9223372036854775807LL), -12345678901234.5678, 1.5e300, s("Čačak Ђура"),
         QDate(1969, 7, 20), QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 123)),
         QByteArray("\x00\xff"
                    "A'",
                    4),
         -1},
        {nista, nista, nista, nista, nista, nista, nista, nista, nista},
        {0, qlonglong(9000000000LL), 0.1, -0.1, s(""), QDate(1900, 2, 28),
         QDateTime(QDate(2026, 1, 1), QTime(0, 0)), QByteArray(), 0},
        {1000000000, qlonglong(0), 99999999.9999, 5e-324, s("a"), QDate(2026, 1, 1),
         QDateTime(QDate(2026, 1, 1), QTime(0, 0)), QByteArray("x"), 0},
    };
    for (const Red& r : redovi)
        Sql::izvrsi(db(), upis,
                    {{s("c"), r.c},
                     {s("v"), r.v},
                     {s("i"), r.i},
                     {s("r"), r.r},
                     {s("n"), r.n},
                     {s("d"), r.d},
                     {s("t"), r.t},
                     {s("s"), r.s},
                     {s("a"), r.a}});

    // Dvostruko and Prazno have no table column behind them, so their types come from the
    // expression alone. The largest Tt_Ceo doubled is 2000000000, which still fits a 32-bit
    // integer. The order by Tt_Id lets the sets be compared row by row.
    const QString sql =
        s("SELECT Tt_Id, Tt_Ceo, Tt_Veliki, Tt_Iznos, Tt_Realan, Tt_Naziv, "
          "Tt_Datum, Tt_Vreme, Tt_Slika, Tt_Aktivan, Tt_Ceo * 2 AS Dvostruko, "
          "CAST(NULL AS INTEGER) AS Prazno FROM Test_Tipovi WHERE Tt_Id > :od "
          "ORDER BY Tt_Id");
    const Sql::Vezivanja v{{s("od"), 0}};
    QSqlQuery q(db());
    Sql::izvrsiUpit(q, sql, v);  // forward-only: the driver's rows
    const RecordSet drajver = Sql::uSkup(q, sql);
    ASSERT_EQ(drajver.RecordCount(), 4);

    // The same 0 written into the text: the same rows, but nothing to bind.
    QString bezVezivanja = sql;
    bezVezivanja.replace(s(":od"), s("0"));
    // The bound query stands twice so that the second run meets the statement already used by the
    // first.
    for (const RecordSet& nasa :
         {Sql::upit(db(), sql, v), Sql::upit(db(), sql, v), Sql::upit(db(), bezVezivanja)}) {
        ASSERT_EQ(nasa.FieldCount(), drajver.FieldCount());
        for (int i = 0; i < nasa.FieldCount(); ++i) {
            EXPECT_EQ(nasa.definicija(i).ime, drajver.definicija(i).ime);
            EXPECT_EQ(nasa.definicija(i).tip, drajver.definicija(i).tip) << i;
            EXPECT_EQ(nasa.definicija(i).velicina, drajver.definicija(i).velicina) << i;
        }
        ASSERT_EQ(nasa.RecordCount(), drajver.RecordCount());
        // Walking moves the set's position, which the const sets do not allow, so it is done on a
        // copy and a clone.
        RecordSet a = nasa, b = drajver.Clone();
        // Only a is tested for the end; the equal record counts asserted above keep b from running
        // past its last row.
        for (a.MoveFirst(), b.MoveFirst(); !a.Eof(); a.MoveNext(), b.MoveNext())
            for (int i = 0; i < a.FieldCount(); ++i)
                EXPECT_TRUE(isti(a.value(i), b.value(i)))
                    << a.definicija(i).ime.toStdString() << ": " << opis(a.value(i)).toStdString()
                    << " / " << opis(b.value(i)).toStdString();
    }
    // What was written comes back.
    RecordSet rs = Sql::upit(db(), sql, v);
    // Two readers that agree could both be wrong, so the first row is also held against the
    // literals it was written from.
    EXPECT_EQ(rs.value(s("Tt_Veliki")).toLongLong(), -9223372036854775807LL);
    EXPECT_EQ(rs.value(s("Tt_Naziv")).toString(), s("Čačak Ђура"));
    // A DATE column comes back as a date-time at midnight.
    EXPECT_EQ(rs.value(s("Tt_Datum")).toDateTime(), QDateTime(QDate(1969, 7, 20), QTime(0, 0)));
    EXPECT_EQ(rs.value(s("Tt_Slika")).toByteArray(), QByteArray("\x00\xff"
                                                                "A'",
                                                                4));
    rs.MoveNext();
    // The second row is the one of Nulls. The loop starts at 1 because Tt_Id is filled by the
    // database; Dvostruko is Null too, as Null times 2.
    for (int i = 1; i < rs.FieldCount(); ++i) EXPECT_FALSE(rs.value(i).isValid()) << i;
}

// A kept statement read into a set (on PostgreSQL row by row as the server sends) and run for
// its count or its first value in turn: each run in its own way, the connection free after each.
TEST_F(PgRezultatDb, CitanjeIIzvrsenjeIstogIskaza) {
    Shema::izvrsiDdl(db(), s("CREATE TABLE Test_Redovi (Tr_Id @ID@, Tr_Broj INTEGER);"));
    const QString upis = s("INSERT INTO Test_Redovi (Tr_Broj) VALUES (:b) RETURNING Tr_Id");
    const QString citanje =
        s("SELECT Tr_Broj, Tr_Id FROM Test_Redovi WHERE Tr_Broj >= :od "
          "ORDER BY Tr_Id");
    // Each turn inserts 2i through upit, which reads the returned id, and 2i + 1 through izvrsi,
    // which gives the count of rows, with the same statement text. Three turns leave the numbers 0
    // to 5.
    for (int i = 0; i < 3; ++i) {
        const RecordSet novi = Sql::upit(db(), upis, {{s("b"), 2 * i}});
        ASSERT_EQ(novi.RecordCount(), 1);
        EXPECT_GT(novi.value(0).toInt(), 0);
        EXPECT_EQ(Sql::izvrsi(db(), upis, {{s("b"), 2 * i + 1}}), 1);
    }
    // The second pass repeats the reading after the same text has been run for a single value.
    for (int i = 0; i < 2; ++i) {
        const RecordSet rs = Sql::upit(db(), citanje, {{s("od"), 2}});
        // From 2 upwards there are 2, 3, 4 and 5: four rows, the first of them 2.
        EXPECT_EQ(rs.RecordCount(), 4);
        EXPECT_EQ(rs.value(0).toInt(), 2);
        EXPECT_EQ(Sql::skalar(db(), citanje, {{s("od"), 5}}).toInt(), 5);
        // Touches 0, 1 and 2, so three rows, and sets each to itself so that the next pass finds
        // the same numbers.
        EXPECT_EQ(
            Sql::izvrsi(db(), s("UPDATE Test_Redovi SET Tr_Broj = Tr_Broj WHERE Tr_Broj < 3")), 3);
    }
}

// A statement that fails after its first rows fails; it does not give the rows before.
TEST_F(PgRezultatDb, GreskaUsredRezultataNijeKrajRedova) {
    // SQLite divides by zero into Null; the least integer's absolute value overflows.
    const QString sql =
        jePostgres() ? s("SELECT 1 / (3 - x) AS Vr FROM generate_series(1, 5) x")
                     : s("WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r WHERE "
                         "x < 5) SELECT CASE WHEN x < 3 THEN x ELSE abs(-9223372036854775807 - 1) "
                         "END AS Vr FROM r");
    // On both engines x = 1 and x = 2 give a row and x = 3 fails: 1 / (3 - 3) on PostgreSQL, the
    // overflow on SQLite.
    EXPECT_THROW(Sql::upit(db(), sql), Greska);
    // The added condition keeps all the rows, so the failure comes at the same place, now with a
    // binding.
    EXPECT_THROW(Sql::upit(db(), sql + s(" WHERE x > :od"), {{s("od"), 0}}), Greska);
    QSqlQuery q(db());
    // Stands outside EXPECT_THROW because starting the query must not throw. QSqlQuery::next()
    // returns false both at the end and on a failure, so uSkup has to tell the two apart.
    Sql::izvrsiUpit(q, sql, {});  // forward-only: the rows before come first
    EXPECT_THROW(Sql::uSkup(q, sql), Greska);
}

}  // namespace
