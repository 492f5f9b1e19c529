/*
 * Fills rsLista with one partner's card, in dinars or in foreign currency. Both loaders choose a
 * view by the kind of card, build one SQL text whose values gather in a single Vezani, and put a
 * summary of the earlier lines before the period's lines by UNION ALL, which pairs columns by
 * position. Rows end up in date order, sorted by the database or, on one SQLite path, by
 * poDatumuClsPLKartica. A failure does not reach the caller as an exception: it is reported and
 * leaves an empty list that still has its columns.
 */
#include "finance/kartice/clsPLKartica.h"

#include "data/Dijalekt.h"
#include "data/Poruke.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Veze.h"
#include "finance/kartice/IzvoriPlKartice.h"
#include "finance/kartice/UpitKartice.h"

#include <algorithm>

namespace zorel {
namespace {

const char* const kNaslovClsPLKartica = "Pravna lica - finansijska kartica";
const char* const kNaslovDevizne = "Pravna lica - finansijska Devizna_Kartica";

using Upit = UpitKartice::Vezani;

// The firm and the partner of the view's rows.
QString partnera(Upit& u, int plId, int flId) {
    // Only one id is bound: plId when it is above 0, otherwise flId, even if that is 0. The text
    // opens the WHERE clause, so it must come straight after the view or subquery, and later
    // conditions can be added with AND.
    return s(" WHERE Kom_Id = ") + u.vezi(sesija().lngKomId) +
           (plId > 0 ? s(" AND Pl_Id = ") + u.vezi(plId) : s(" AND Fl_Id = ") + u.vezi(flId));
}

// The invoice-status limit over "IR", "Izvod", "BLG" and "PIS" lines.
QString uslovStatusa(Upit& u, const clsPLKartica::Uslov& uslov, bool imaPisma) {
    // An unset status means no limit. A status of 0 is a real limit, because uslovRacuna counts an
    // invoice without a status as 0.
    if (!uslov.status) return {};
    return UpitKartice::uslovRacuna(
        u, {}, {.id = *uslov.status, .isti = uslov.istiStatus, .imaPisma = imaPisma});
}

RecordSet prazan(const QStringList& kolone) {
    QVector<PoljeDefinicija> p;
    for (const QString& k : kolone) p.append({k});
    RecordSet r = RecordSet::napravi(p);
    r.zavrsiUcitavanje();
    return r;
}

// The firm and the partner must stay the first two names, since NapuniListu drops them with
// mid(2). The rest must keep the order of the carried-forward row's SELECT list, or the union
// would put values under the wrong columns.
QStringList koloneDinarske(bool pravno) {
    return pravno
               ? QStringList{s("Kom_Id"),       s("Pl_Id"),  s("Datum"),     s("Datum_Knjizenja"),
                             s("Datum_Valute"), s("Opis"),   s("Red_Br"),    s("Br_Dok"),
                             s("Lager"),        s("Duguje"), s("Potrazuje"), s("Id"),
                             s("Napomena")}
               : QStringList{s("Kom_Id"),    s("Fl_Id"),  s("Datum"),   s("Opis"),
                             s("Red_Br"),    s("Br_Dok"), s("Lager"),   s("Duguje"),
                             s("Potrazuje"), s("Id"),     s("Napomena")};
}

QStringList koloneDevizne(bool pravno) {
    return {s("Kom_Id"),        s(pravno ? "Pl_Id" : "Fl_Id"),
            s("Datum"),         s("Opis"),
            s("Red_Br"),        s("Br_Dok"),
            s("Val_Id"),        s("Val_Oznaka"),
            s("Duguje_Din"),    s("Potrazuje_Din"),
            s("Kurs"),          s("Duguje_Dev"),
            s("Potrazuje_Dev"), s("Id"),
            s("Napomena")};
}

// The rows in date order as SQLite's ORDER BY gives them: a stable sort, an empty date
// first, then numbers, then texts (a date is a text there).
RecordSet poDatumuClsPLKartica(RecordSet rs) {
    // The sort key of one row: klasa is 0 for an empty date, 1 for a number and 2 for a date or
    // text, and only the member belonging to that class is filled.
    struct Kljuc {
        int klasa = 0;
        qint64 trenutak = 0;
        double broj = 0;
        QString tekst;
    };
    const int kDatum = rs.indeksPolja(s("Datum"));
    std::vector<QVector<QVariant>> redovi;
    std::vector<Kljuc> kljucevi;
    redovi.reserve(size_t(rs.RecordCount()));
    kljucevi.reserve(size_t(rs.RecordCount()));
    // One flag for the whole set: as long as no date has arrived as text, class 2 is compared by
    // trenutak; a single text switches that comparison to tekst.
    bool datumi = true;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        QVector<QVariant> r;
        rs.uzmiRed(r);
        const QVariant& v = r[kDatum];
        Kljuc k;
        const int tip = v.metaType().id();
        if (v.isNull()) {
        } else if (tip == QMetaType::QDateTime) {
            const QDateTime d = v.toDateTime();
            // Milliseconds counted from the calendar day and the clock time, with no time zone
            // conversion: one day and one hour later is 90,000,000 more.
            k = {2, d.date().toJulianDay() * 86400000 + d.time().msecsSinceStartOfDay(), 0, {}};
        } else if (tip == QMetaType::Int || tip == QMetaType::LongLong ||
                   tip == QMetaType::Double) {
            k = {1, 0, v.toDouble(), {}};
        } else {
            k = {2, 0, 0, v.toString()};
            datumi = false;
        }
        kljucevi.push_back(std::move(k));
        redovi.push_back(std::move(r));
    }
    // Positions are sorted instead of the rows, so each row is moved just once, when the result is
    // filled.
    std::vector<int> red(redovi.size());
    for (size_t i = 0; i < red.size(); ++i) red[i] = int(i);
    // Stability matters: rows of one date keep the order in which the query returned them, and the
    // carried-forward row has the same date as lines from the first moment of the period.
    std::stable_sort(red.begin(), red.end(), [&](int i, int j) {
        const Kljuc &a = kljucevi[size_t(i)], &b = kljucevi[size_t(j)];
        if (a.klasa != b.klasa) return a.klasa < b.klasa;
        if (a.klasa == 1) return a.broj < b.broj;
        if (datumi) return a.trenutak < b.trenutak;
        return a.tekst < b.tekst;
    });
    RecordSet z = RecordSet::napravi(rs.definicije());
    z.rezervisi(int(red.size()));
    for (const int i : red) z.dodajRed(std::move(redovi[size_t(i)]), true);
    z.zavrsiUcitavanje();
    return z;
}

}  // namespace

clsPLKartica::clsPLKartica() : rsLista(prazan(koloneDinarske(true))) {}

// For example, "kupci" with pre-invoices gives "_kup_Pred". An unknown kind gives an empty suffix
// whatever `predracuni` says. The customer suffix is spelled differently in SufiksDevizne, so the
// two are not interchangeable.
QString clsPLKartica::SufiksDinarske(const QString& vrsta, bool predracuni) {
    QString r;
    if (vrsta == QLatin1String("kupci"))
        r = s("_kup");
    else if (vrsta == QLatin1String("dobavljaci"))
        r = s("_Dob");
    else if (vrsta == QLatin1String("zbirno"))
        r = s("_Sve");
    else
        return {};
    return predracuni ? r + s("_Pred") : r;
}

QString clsPLKartica::SufiksDevizne(const QString& vrsta) {
    if (vrsta == QLatin1String("kupci")) return s("_Kup");
    if (vrsta == QLatin1String("dobavljaci")) return s("_Dob");
    if (vrsta == QLatin1String("zbirno")) return s("_Sve");
    return {};
}

// An invalid `od` means no carried-forward row and no lower limit; an invalid `doDana` means no
// upper limit. `doDana` is compared with its time of day, so at midnight it leaves out lines dated
// later that same day.
void clsPLKartica::NapuniListu(int plId, int flId, const QString& vrsta, const QDateTime& od,
                               const QDateTime& doDana, bool predracuni, const Uslov& uslov,
                               bool bezPartnera) {
    const bool pravno = plId > 0;
    try {
        const QSqlDatabase db = Veze::cnBaza();
        const auto porodica =
            pravno ? IzvoriPlKartice::Porodica::PlDinarska : IzvoriPlKartice::Porodica::FlDinarska;
        const QString pogled = IzvoriPlKartice::pogled(porodica, SufiksDinarske(vrsta, predracuni));
        // No columns means the table is absent. The status limit must then avoid naming Pisma_Ir,
        // or the whole query would fail.
        const bool imaPisma = !Sql::kolone(db, s("Pisma_Ir")).isEmpty();
        // One instance serves the whole query: names come from the count of values bound so far,
        // so a second instance would start again at p0 and clash.
        Upit u(Dijalekt::motor(db));
        // Without the firm and the partner, each read for every line, the view's other columns.
        const QString kolone = bezPartnera ? koloneDinarske(pravno).mid(2).join(s(", ")) : s("*");
        // The card's own read on SQLite takes the view's sources, each limited on its own, and
        // sorts them here: SQLite would pass the view's union through one more step and sort
        // it there.
        const QStringList delovi =
            bezPartnera && u.motor() == Dijalekt::Motor::SQLite
                ? IzvoriPlKartice::delovi(db, porodica, SufiksDinarske(vrsta, predracuni))
                : QStringList();
        // The row carried forward from before the period, followed by a union of the lines.
        const auto donos = [&]() -> QString {
            const auto datum = [&]() -> QString { return u.vezi(od, "DATETIME"); };
            QString d = s("SELECT ");
            // These two columns are left out under the same condition as in `kolone`, so both
            // halves of the union have equally many columns.
            if (!bezPartnera)
                d += u.vezi(sesija().lngKomId, "INTEGER") + s(" AS Kom_Id, ") +
                     u.vezi(pravno ? plId : flId, "INTEGER") +
                     (pravno ? s(" AS Pl_Id, ") : s(" AS Fl_Id, "));
            d += datum() + s(" AS Datum, ");
            if (pravno)
                d += datum() + s(" AS Datum_Knjizenja, ") + datum() + s(" AS Datum_Valute, ");
            // Debits of 100 and 50 and a credit of 30 before `od` give one row with 150 and 30;
            // the sides are not netted. A SUM without GROUP BY returns a row even when there are
            // no earlier lines, with null sums. The strict comparison here and the >= on the
            // period's lines keep a line dated exactly `od` from counting twice.
            return d +
                   s("'DONOS' AS Opis, 0 AS Red_Br, '' AS Br_Dok, '' AS Lager, SUM(Duguje) AS "
                     "Duguje, SUM(Potrazuje) AS Potrazuje, 0 AS Id, '' AS Napomena FROM ") +
                   pogled + partnera(u, plId, flId) + s(" AND Datum < ") + u.vezi(od) +
                   uslovStatusa(u, uslov, imaPisma) + s(" UNION ALL ");
        };
        QString sql;
        if (!delovi.isEmpty()) {
            if (od.isValid()) sql = donos();
            // Each source's lines limited on its own, the values bound anew.
            QStringList r;
            for (const QString& d : delovi) {
                // The source becomes a subquery so that the conditions can use its output column
                // names, including those that are aliases inside it.
                QString deo =
                    s("SELECT ") + kolone + s(" FROM (") + d + s(") i") + partnera(u, plId, flId);
                if (od.isValid()) deo += s(" AND Datum >= ") + u.vezi(od);
                if (doDana.isValid()) deo += s(" AND Datum <= ") + u.vezi(doDana);
                r << deo + uslovStatusa(u, uslov, imaPisma);
            }
            // This query has no ORDER BY, so the sort here is what puts the rows in date order.
            rsLista =
                poDatumuClsPLKartica(Sql::upit(db, sql + r.join(s(" UNION ALL ")), u.vezivanja()));
            return;
        }
        if (od.isValid()) {
            sql = donos() + s("SELECT ") + kolone + s(" FROM ") + pogled + partnera(u, plId, flId) +
                  s(" AND Datum >= ") + u.vezi(od);
        } else {
            sql = s("SELECT ") + kolone + s(" FROM ") + pogled + partnera(u, plId, flId);
        }
        // Text added from here on belongs to the last SELECT, so the carried-forward row is not
        // limited by `doDana`. The order is fixed: conditions first, ORDER BY at the very end,
        // where it sorts the whole union.
        if (doDana.isValid()) sql += s(" AND Datum <= ") + u.vezi(doDana);
        sql += uslovStatusa(u, uslov, imaPisma) +
               IzvoriPlKartice::bezParalelnog(u.motor(), porodica, bezPartnera ? 2 : 0) +
               s(" ORDER BY Datum");
        rsLista = Sql::upit(db, sql, u.vezivanja());
    } catch (const std::exception&) {
        // Replacing the list keeps the rows of a previously loaded partner from staying under the
        // new one.
        rsLista = prazan(koloneDinarske(pravno));
        Poruke::PrikaziGresku(QLatin1String(kNaslovClsPLKartica), s("Gre{ka pri osve`avanju."));
    }
}

// Year 0 lists all the lines with no opening row. Any other year lists its own lines, preceded by
// one 'PS' row dated 1 January for each currency with earlier lines; without earlier lines the
// GROUP BY yields no such row.
void clsPLKartica::NapuniDeviznuListu(int plId, int flId, const QString& vrsta, int godina) {
    const bool pravno = plId > 0;
    try {
        const QSqlDatabase db = Veze::cnBaza();
        const QString pogled = IzvoriPlKartice::pogled(
            pravno ? IzvoriPlKartice::Porodica::PlDevizna : IzvoriPlKartice::Porodica::FlDevizna,
            SufiksDevizne(vrsta));
        Upit u(Dijalekt::motor(db));
        const auto m = u.motor();
        QString sql;
        if (godina == 0) {
            sql = s("SELECT * FROM ") + pogled + partnera(u, plId, flId);
        } else {
            // D - P where the debits exceed the credits, 0 where they fall short, and no value
            // where they balance at two decimals.
            const auto neto = [m](const char* d, const char* p, const char* ime) -> QString {
                const QString razlika =
                    QStringLiteral("SUM(%1) - SUM(%2)").arg(QLatin1String(d), QLatin1String(p));
                const QString r = Dijalekt::zaokruzi(m, razlika, 2);
                // Debits of 150 against credits of 100 give 50 on the debit side and, with the
                // arguments swapped, 0 on the credit side. Rounding only decides the branch: a
                // difference of 0.001 counts as balanced and leaves both sides null, while 0.006
                // passes the test and is returned unrounded.
                return QStringLiteral("CASE WHEN %1 > 0 THEN %2 WHEN %1 < 0 THEN 0 END AS %3")
                    .arg(r, razlika, QLatin1String(ime));
            };
            // The SELECT list must follow the view's own column order, because the second half of
            // the union is SELECT *. The typed NULL for Kurs and the types given to vezi let
            // PostgreSQL match the column types of the two halves.
            sql = s("SELECT ") + u.vezi(sesija().lngKomId, "INTEGER") + s(" AS Kom_Id, ") +
                  u.vezi(pravno ? plId : flId, "INTEGER") +
                  (pravno ? s(" AS Pl_Id, ") : s(" AS Fl_Id, ")) +
                  u.vezi(QDateTime(QDate(godina, 1, 1), QTime(0, 0)), "DATETIME") +
                  s(" AS Datum, 'PS' AS Opis, 0 AS Red_Br, '' AS Br_Dok, Val_Id, Val_Oznaka, ") +
                  neto("Duguje_Din", "Potrazuje_Din", "Duguje_Din") + s(", ") +
                  neto("Potrazuje_Din", "Duguje_Din", "Potrazuje_Din") +
                  s(", CAST(NULL AS DOUBLE PRECISION) AS Kurs, ") +
                  neto("Duguje_Dev", "Potrazuje_Dev", "Duguje_Dev") + s(", ") +
                  neto("Potrazuje_Dev", "Duguje_Dev", "Potrazuje_Dev") +
                  s(", 0 AS Id, '' AS Napomena FROM ") + pogled + partnera(u, plId, flId) +
                  s(" AND ") + Dijalekt::godina(m, s("Datum")) + s(" < ") + u.vezi(godina) +
                  s(" GROUP BY Val_Id, Val_Oznaka UNION ALL SELECT * FROM ") + pogled +
                  partnera(u, plId, flId) + s(" AND ") + Dijalekt::godina(m, s("Datum")) +
                  s(" = ") + u.vezi(godina);
        }
        rsLista = Sql::upit(db, sql + s(" ORDER BY Datum"), u.vezivanja());
    } catch (const std::exception&) {
        rsLista = prazan(koloneDevizne(pravno));
        Poruke::PrikaziGresku(QLatin1String(kNaslovDevizne), s("Gre{ka pri osve`avanju."));
    }
}

}  // namespace zorel
