// Reading the dates of a result: the text an engine gives, turned into a local date-time, and
// kept by its text for the values of a column that repeat.
#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <cstring>
#include <limits>

namespace zorel::Sql::datumi {

// Midnights of the days a column's values fall on. Building a local date-time from its parts
// asks the time zone several times; on a day with one offset throughout, the same moment from
// its milliseconds since the epoch asks once.
class Ponoci {
  public:
    QDateTime lokalno(QDate d, QTime t) {
        if (!d.isValid() || !t.isValid()) return QDateTime(d, t);
        auto it = ponoci_.constFind(d.toJulianDay());
        if (it == ponoci_.constEnd()) {
            if (ponoci_.size() >= 4096) ponoci_.clear();
            const QDateTime p(d, QTime(0, 0));
            const QDateTime k(d, QTime(23, 59, 59, 999));
            const bool jedanPomak =
                p.isValid() && k.isValid() && p.time() == QTime(0, 0) && p.msecsTo(k) == 86399999;
            it = ponoci_.insert(d.toJulianDay(), jedanPomak ? p.toMSecsSinceEpoch() : kNema);
        }
        if (*it == kNema) return QDateTime(d, t);
        return QDateTime::fromMSecsSinceEpoch(*it + t.msecsSinceStartOfDay(), Qt::LocalTime);
    }

  private:
    static constexpr qint64 kNema = std::numeric_limits<qint64>::min();
    QHash<qint64, qint64> ponoci_;
};

// "yyyy-MM-dd HH:mm:ss[.zzz]", "yyyy-MM-ddTHH:mm:ss" or "yyyy-MM-dd", by fixed positions; a
// text (QStringView) or SQLite's 7-bit bytes (QLatin1StringView).
template <typename Tekst>
QDateTime citajDatumSql(Tekst s, Ponoci& ponoci) {
    const auto cifre = [&](int od, int n, int* v) {
        int r = 0;
        for (int i = od; i < od + n; ++i) {
            const char16_t c = s[i].unicode();
            if (c < u'0' || c > u'9') return false;
            r = r * 10 + (c - u'0');
        }
        *v = r;
        return true;
    };
    int g, m, d, h = 0, mi = 0, se = 0, ms = 0;
    if (s.size() < 10 || !cifre(0, 4, &g) || !cifre(5, 2, &m) || !cifre(8, 2, &d))
        return QDateTime();
    if (s.size() >= 19 && !(cifre(11, 2, &h) && cifre(14, 2, &mi) && cifre(17, 2, &se)))
        return QDateTime();
    if (s.size() >= 23 && s[19].unicode() == u'.') cifre(20, 3, &ms);
    return ponoci.lokalno(QDate(g, m, d), QTime(h, mi, se, ms));
}

// Dates repeat within a list (document dates at midnight, a year holding a few hundred); a local
// date-time costs a time-zone look-up to build, so a column's dates are kept by their text.
struct PoslednjiDatum {
    static constexpr qsizetype kNajvise = 4096;
    static constexpr int kProba = 512;  // look-ups before deciding whether keeping pays
    QString tekst;
    QDateTime datum;
    QHash<QString, QDateTime> procitani;
    Ponoci ponoci;
    int trazeno = 0, nadjeno = 0;
    bool pamti = true;  // off for a column whose dates hardly repeat (times of entry, say)
    const QDateTime& datumZa(const QString& s) {
        if (s == tekst) return datum;
        tekst = s;
        if (!pamti) return datum = citajDatumSql(QStringView(s), ponoci);
        auto it = procitani.constFind(s);
        ++trazeno;
        if (it != procitani.constEnd()) {
            ++nadjeno;
            return datum = it.value();
        }
        datum = citajDatumSql(QStringView(s), ponoci);
        if (trazeno >= kProba && nadjeno * 4 < trazeno) {
            pamti = false;
            procitani.clear();
        } else if (procitani.size() < kNajvise) {
            procitani.insert(s, datum);
        }
        return datum;
    }
};

// The engine's own text of a date or time stamp (PostgreSQL's, SQLite's bytes) kept with what it
// reads as, like PoslednjiDatum.
struct PoslednjiDatumBajtova {
    QByteArray tekst;
    QVariant datum;
    QHash<QByteArray, QVariant> procitani;
    int trazeno = 0, nadjeno = 0;
    bool pamti = true, ima = false;
    template <typename Citaj>
    const QVariant& datumZa(const char* s, int n, Citaj&& citaj) {
        const QByteArray t = QByteArray::fromRawData(s, n);
        if (ima && t == tekst) return datum;
        ima = true;
        // Into the kept buffer when no kept look-up shares it: no allocation per value.
        tekst.resize(n);
        std::memcpy(tekst.data(), s, size_t(n));
        if (!pamti) return datum = citaj();
        auto it = procitani.constFind(t);
        ++trazeno;
        if (it != procitani.constEnd()) {
            ++nadjeno;
            return datum = it.value();
        }
        datum = citaj();
        if (trazeno >= PoslednjiDatum::kProba && nadjeno * 4 < trazeno) {
            pamti = false;
            procitani.clear();
        } else if (procitani.size() < PoslednjiDatum::kNajvise) {
            procitani.insert(tekst, datum);
        }
        return datum;
    }
};

}  // namespace zorel::Sql::datumi
