/*
 * Turns the text values of a libpq result into QVariants of the types Qt's driver would give.
 * tekuci borrows the result from an active query, tip and duzina describe its columns, and
 * vrednost converts one field. The switch in metaTip decides which column types are converted
 * here: citaSe and vrednost both rest on it, so a type added there also needs its conversion in
 * vrednost. A false from vrednost means that the value has to be read through the driver. The
 * result stays the driver's: nothing here clears it, and its pointer must not be kept past the
 * query's next step.
 */
#include "data/PgRezultat.h"

#include <libpq-fe.h>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlResult>

#include <charconv>
#include <cstdlib>

namespace zorel::PgRezultat {
namespace {

// The column types read here (pg_type.oid).
enum : Oid {
    kBool = 16,
    kBytea = 17,
    kName = 19,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kFloat4 = 700,
    kFloat8 = 701,
    kUnknown = 705,
    kBpchar = 1042,
    kVarchar = 1043,
    kDate = 1082,
    kTime = 1083,
    kTimestamp = 1114,
    kNumeric = 1700,
};

// The type the driver gives a column of each type read here.
int metaTip(Oid t) {
    switch (t) {
        case kBool:
            return QMetaType::Bool;
        case kInt8:
            return QMetaType::LongLong;
        case kInt2:
        case kInt4:
            return QMetaType::Int;
        case kNumeric:
        case kFloat4:
        case kFloat8:
            return QMetaType::Double;
        case kDate:
            return QMetaType::QDate;
        case kTime:
            return QMetaType::QTime;
        case kTimestamp:
            return QMetaType::QDateTime;
        case kBytea:
            return QMetaType::QByteArray;
        case kName:
        case kText:
        case kUnknown:
        case kBpchar:
        case kVarchar:
            return QMetaType::QString;
        default:
            return QMetaType::UnknownType;
    }
}

// Reads exactly n characters as an unsigned number and sets *v only when all are digits. The
// callers pass at most four, so the int cannot overflow.
bool cifre(const char* s, int n, int* v) {
    int r = 0;
    for (int i = 0; i < n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        r = r * 10 + (s[i] - '0');
    }
    *v = r;
    return true;
}

// "yyyy-MM-dd" as the server writes it in the ISO date style.
bool datum(const char* s, QDate* d) {
    int g, m, dan;
    if (!cifre(s, 4, &g) || s[4] != '-' || !cifre(s + 5, 2, &m) || s[7] != '-' ||
        !cifre(s + 8, 2, &dan))
        return false;
    *d = QDate(g, m, dan);
    // Digits in the right places can still name no day, as in "2023-02-30".
    return d->isValid();
}

// "HH:mm:ss" without a fraction.
bool vreme(const char* s, QTime* t) {
    int h, mi, se;
    if (!cifre(s, 2, &h) || s[2] != ':' || !cifre(s + 3, 2, &mi) || s[5] != ':' ||
        !cifre(s + 6, 2, &se))
        return false;
    *t = QTime(h, mi, se);
    return t->isValid();
}

}  // namespace

// The type name of the handle is checked before the cast, because another engine's handle holds a
// different pointer. The variant stores the pointer itself, so constData() points to a PGresult*,
// hence the extra dereference.
const pg_result* tekuci(const QSqlQuery& q) {
    if (!q.isForwardOnly() || !q.isActive() || !q.isSelect() || !q.result()) return nullptr;
    const QVariant h = q.result()->handle();
    if (!h.isValid() ||
        (qstrcmp(h.typeName(), "PGresult*") != 0 && qstrcmp(h.typeName(), "pg_result*") != 0))
        return nullptr;
    const PGresult* r = *static_cast<PGresult* const*>(h.constData());
    if (!r) return nullptr;
    const ExecStatusType s = PQresultStatus(r);
    // Only these two states describe rows; a failed or plain command result gives nullptr.
    return s == PGRES_SINGLE_TUPLE || s == PGRES_TUPLES_OK ? r : nullptr;
}

// Covers more types than vrednost converts: a timetz column is reported as QTime here, though its
// values are left to the driver.
int tip(const pg_result* r, int kolona) {
    const Oid t = PQftype(r, kolona);
    if (const int m = metaTip(t); m != QMetaType::UnknownType) return m;
    switch (t) {
        case 24:  // regproc
        case 26:  // oid
        case 28:  // xid
        case 29:  // cid
            return QMetaType::Int;
        case 702:  // abstime
        case 703:  // reltime
            return QMetaType::QDate;
        case 1266:  // timetz
            return QMetaType::QTime;
        case 1184:  // timestamptz
            return QMetaType::QDateTime;
        default:
            return QMetaType::QString;
    }
}

int duzina(const pg_result* r, int kolona) {
    int n = PQfsize(r, kolona);
    // The modifier is -1 when the column was declared without a length or precision.
    const int mod = PQfmod(r, kolona);
    switch (PQftype(r, kolona)) {
        case kTimestamp:
        case 1184:
            return n;
        case kNumeric:
            // The precision sits in the upper 16 bits: numeric(12,2) has the modifier 12 * 65536 +
            // 2 + 4 = 786438, and the shift gives 12.
            return mod != -1 ? mod >> 16 : n;
        case 1560:  // bit
        case 1562:  // varbit
            // Bit types keep their length in the modifier as it is, without the 4 added for
            // character types.
            return mod;
        default:
            // PQfsize gives -1 for a type of variable size: varchar(50) has the modifier 54 and
            // yields 50, an int4 yields its size 4, and text without a limit stays -1.
            return n == -1 && mod >= 4 ? mod - 4 : n;
    }
}

bool citaSe(const pg_result* r, int kolona) {
    return metaTip(PQftype(r, kolona)) != QMetaType::UnknownType;
}

bool vrednost(const pg_result* r, int red, int kolona, QVariant* v) {
    const Oid t = PQftype(r, kolona);
    const int tip = metaTip(t);
    if (tip == QMetaType::UnknownType) return false;
    // Tested before the value is fetched, since PQgetvalue returns an empty string for a Null,
    // just as for an empty text.
    if (PQgetisnull(r, red, kolona)) {
        *v = QVariant(QMetaType(tip));
        return true;
    }
    const char* s = PQgetvalue(r, red, kolona);
    const int n = PQgetlength(r, red, kolona);
    switch (tip) {
        case QMetaType::Bool:
            *v = QVariant(s[0] == 't');
            return true;
        case QMetaType::QString:
            *v = QVariant(QString::fromUtf8(s, n));
            return true;
        // atoi can be used because libpq ends each text value with a zero byte, and int2 and int4
        // fit an int.
        case QMetaType::Int:
            *v = QVariant(std::atoi(s));
            return true;
        case QMetaType::LongLong: {
            // As the driver: a value that is not negative comes as an unsigned one.
            bool ok = false;
            // Wraps the result's own bytes without copying; b must not outlive the result.
            const QByteArray b = QByteArray::fromRawData(s, n);
            if (s[0] == '-')
                *v = QVariant(b.toLongLong(&ok));
            else
                *v = QVariant(b.toULongLong(&ok));
            return ok;
        }
        case QMetaType::Double: {
            // Not a number and the infinities are the driver's to read.
            if (n == 0 || s[n - 1] < '0' || s[n - 1] > '9') return false;
            double d = 0;
            const auto [kraj, greska] = std::from_chars(s, s + n, d);
            // A number out of double's range or one with characters left over also goes to the
            // driver. from_chars ignores the locale, so the decimal point is read the same
            // everywhere.
            if (greska != std::errc() || kraj != s + n) return false;
            *v = QVariant(d);
            return true;
        }
        case QMetaType::QDate: {
            QDate d;
            // The length is tested first because datum reads fixed positions up to the tenth
            // character. Other forms go to Qt's parser, and what it cannot read becomes an invalid
            // date, still with true returned.
            if (n == 10 && datum(s, &d))
                *v = QVariant(d);
            else
                *v = QVariant(QDate::fromString(QString::fromLatin1(s, n), Qt::ISODate));
            return true;
        }
        case QMetaType::QTime: {
            QTime tm;
            // Eight characters is a time without a fraction; "08:30:00.25" has eleven and goes to
            // Qt's parser.
            if (n == 8 && vreme(s, &tm))
                *v = QVariant(tm);
            else
                *v = QVariant(QTime::fromString(QString::fromLatin1(s, n), Qt::ISODate));
            return true;
        }
        case QMetaType::QDateTime: {
            QDate d;
            QTime tm;
            // 19 is 10 for the date, 1 for the space and 8 for the time, which therefore starts at
            // position 11.
            if (n == 19 && s[10] == ' ' && datum(s, &d) && vreme(s + 11, &tm))
                *v = QVariant(QDateTime(d, tm));
            else  // fractions of a second, dates before the common era, infinities
                *v = QVariant(QDateTime::fromString(QString::fromLatin1(s, n), Qt::ISODate));
            return true;
        }
        case QMetaType::QByteArray: {
            size_t duzina = 0;
            // Undoes the server's text form of the bytes into memory allocated by libpq; the real
            // length comes back separately, as the data may contain zero bytes.
            unsigned char* b = PQunescapeBytea(reinterpret_cast<const unsigned char*>(s), &duzina);
            if (!b) return false;
            *v = QVariant(QByteArray(reinterpret_cast<const char*>(b), qsizetype(duzina)));
            // Freed only after QByteArray has made its copy, and with libpq's own function, since
            // libpq allocated it.
            PQfreemem(b);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace zorel::PgRezultat
