// The goods-on-loan overview at size: 100,000 posted loan and discharge lines (5,000 loans of 10
// lines, 5,000 discharges of 10 lines taking back part of each, cents and fractional
// quantities) over 500 articles and 200 debtors. Its three lists through clsRevers, as the
// overview asks them, against their raw queries of the same rows (goal: within 2 times).
#include "bench/Velicina.h"
#include "bench/stock/Trebovanja.h"

#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/trebovanja/F_Revers_Pregled.h"
#include "stock/trebovanja/clsRevers.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdio>
#include "data/Tekst.h"

namespace zorel::bench {
namespace {

const int kReversa = velicina(5000, 20);
// Each loan and each discharge has this many lines, so 5,000 of both give 2 * 5,000 * 10 = 100,000
// movements.
constexpr int kStavkiReversa = 10;
const int kRobaReversa = velicina(500, 20);
const int kDuznika = velicina(200, 10);  // half units, half workers

// Writes the location, articles and debtors, then for each loan a matching discharge, all in one
// transaction. Every discharge line needs the id of its loan line, so the two documents are built
// side by side.
void napuniReverse(const QSqlDatabase& db, int godina) {
    const auto m = Dijalekt::motor(db);
    const bool pg = m == Dijalekt::Motor::PostgreSQL;
    Transakcija t(db);
    const int lager =
        Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                          "VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"))
            .toInt();
    std::vector<int> robe, oj, fl;
    for (int a = 0; a < kRobaReversa; ++a)
        robe.push_back(Sql::skalar(db,
                                   s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                                     "Rob_NAZIV, Rob_Aktivna) VALUES (1, 13, 4, :s, :n, -1) "
                                     "RETURNING Rob_Id"),
                                   {{s("s"), s("%1").arg(a + 1, 5, 10, QLatin1Char('0'))},
                                    {s("n"), s("Alat %1").arg(a + 1)}})
                           .toInt());
    // Adds one unit and one worker per step, so both lists have kDuznika / 2 entries and can be
    // indexed with d / 2 below.
    for (int d = 0; d < kDuznika / 2; ++d) {
        oj.push_back(Sql::skalar(db,
                                 s("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Naziv) VALUES "
                                   "(1, :n) RETURNING Oj_Id"),
                                 {{s("n"), s("Odeljenje %1").arg(d + 1)}})
                         .toInt());
        fl.push_back(Sql::skalar(db,
                                 s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES (:p, "
                                   "'Radnik') RETURNING Fl_Id"),
                                 {{s("p"), s("Prezime %1").arg(d + 1)}})
                         .toInt());
    }
    // Gives the clause that returns the new key on PostgreSQL and nothing elsewhere, where
    // lastInsertId() is used.
    const auto ret = [pg](const char* kljuc) {
        return pg ? s(" RETURNING ") + QLatin1String(kljuc) : QString();
    };
    QSqlQuery zr(db), sr(db), zz(db), sz(db);
    // Headers are inserted with the posted flag already set, because the raw movements take posted
    // documents only. No posting routine runs here.
    zr.prepare(s("INSERT INTO Zag_Rev (Kom_Id, Zlg_Id, Oj_Id, Fl_Id, Zrv_Red_Br, Zrv_Br_Dok, "
                 "Zrv_Datum, Zrv_Proknjizeno_Rob) VALUES (1, ?, ?, ?, ?, ?, ?, 1)") +
               ret("Zrv_Id"));
    sr.prepare(s("INSERT INTO Stv_Rev (Zrv_Id, Srv_Red_Br, Rob_Id, Srv_Kolicina, Srv_Cena) "
                 "VALUES (?, ?, ?, ?, ?)") +
               ret("Srv_Id"));
    zz.prepare(s("INSERT INTO Zag_Razduzenje (Kom_Id, Zlg_Id, Oj_Id, Fl_Id, Zrz_Red_Br, "
                 "Zrz_Br_Dok, Zrz_Datum, Zrz_Proknjizeno_Rob) VALUES (1, ?, ?, ?, ?, ?, ?, 1)") +
               ret("Zrz_Id"));
    sz.prepare(
        s("INSERT INTO Stv_Razduzenje (Zrz_Id, Srz_Red_Br, Rob_Id, Srv_Id, "
          "Srz_Kolicina) VALUES (?, ?, ?, ?, ?)"));
    // Binds the values by position, runs the statement and returns the new id. With id false it
    // returns 0 and does not look for a result row, as the discharge lines need, whose insert
    // returns none.
    const auto izvrsi = [&](QSqlQuery& q, const std::vector<QVariant>& v, bool id) {
        for (size_t k = 0; k < v.size(); ++k) q.bindValue(int(k), v[k]);
        if (!q.exec() || (id && pg && !q.next())) throw Greska(s("Bench"), s("INSERT reversa"));
        const int novi = id ? (pg ? q.value(0).toInt() : q.lastInsertId().toInt()) : 0;
        q.finish();
        return novi;
    };
    for (int i = 0; i < kReversa; ++i) {
        const int d = i % kDuznika;
        // Even debtors are units and odd ones workers: loan 0 goes to oj[0], loan 1 to fl[0], loan
        // 2 to oj[1]. The other column stays NULL, so a document never has both.
        const QVariant o = d % 2 == 0 ? QVariant(oj[size_t(d / 2)]) : QVariant();
        const QVariant f = d % 2 == 1 ? QVariant(fl[size_t(d / 2)]) : QVariant();
        // Loans fall on day offsets 0 to 299 and each discharge comes 30 days later, at offset 329
        // at the latest. All movements thus stay inside the year that the lists are asked for.
        const QDate dan = QDate(godina, 1, 1).addDays(i * 300 / kReversa);
        const int z = izvrsi(zr,
                             {lager, o, f, i + 1, s("R-%1").arg(i + 1),
                              Dijalekt::zaVezivanje(m, QDateTime(dan, QTime(0, 0)))},
                             true);
        const int r = izvrsi(zz,
                             {lager, o, f, i + 1, s("RZ-%1").arg(i + 1),
                              Dijalekt::zaVezivanje(m, QDateTime(dan.addDays(30), QTime(0, 0)))},
                             true);
        for (int k = 0; k < kStavkiReversa; ++k) {
            // Consecutive loans take consecutive blocks of ten articles: with 500 articles, loan 0
            // has the first ten and loan 50 starts over with them.
            const int rob = robe[size_t((i * kStavkiReversa + k) % kRobaReversa)];
            // Quantities run 3.333, 3.833, 4.333, 4.833 and repeat. A third is taken back below,
            // so every line keeps two thirds on loan, for example 2.222 of 3.333, and no balance
            // drops to zero.
            const double q = 3.333 + (k % 4) * 0.5;
            // The id of the loan line goes into the discharge line, which has no price of its own;
            // the movement query takes the price from the loan through this link.
            const int srv = izvrsi(sr, {z, k + 1, rob, q, 99.99 - (k % 3) * 0.01}, true);
            izvrsi(sz, {r, k + 1, rob, srv, q / 3}, false);
        }
    }
    t.Potvrdi();
    // Statistics are gathered after the commit, so the lists and the raw queries are planned on
    // the same footing.
    Sql::izvrsi(db, s("ANALYZE"));
}

// The movements of the lists, raw: issued loan lines and the lines taken back, one per row.
const char* const kKretanja =
    "SELECT zr.Oj_Id, zr.Fl_Id, s.Rob_Id, zr.Zlg_Id, zr.Mag_Id, s.Srv_Kolicina AS Izdato, 0 AS "
    "Vraceno, s.Srv_Cena AS Cena, zr.Zrv_Datum AS Datum, zr.Zrv_Red_Br AS Red_Br, zr.Zrv_Br_Dok "
    "AS BR_DOK, 'Revers' AS Dokument FROM Stv_Rev s JOIN Zag_Rev zr ON zr.Zrv_Id = s.Zrv_Id "
    "WHERE zr.Kom_Id = 1 AND zr.Zrv_Proknjizeno_Rob <> 0 UNION ALL SELECT z.Oj_Id, z.Fl_Id, "
    "s.Rob_Id, z.Zlg_Id, z.Mag_Id, 0, s.Srz_Kolicina, sr.Srv_Cena, z.Zrz_Datum, z.Zrz_Red_Br, "
    "z.Zrz_Br_Dok, 'Razduzenje' FROM Stv_Razduzenje s JOIN Zag_Razduzenje z ON z.Zrz_Id = "
    "s.Zrz_Id JOIN Stv_Rev sr ON sr.Srv_Id = s.Srv_Id WHERE z.Kom_Id = 1 AND "
    "z.Zrz_Proknjizeno_Rob <> 0";

// Runs one raw query with named bindings and returns its row count. The names in b come without
// the colon, which is added here.
int sirovUpit(const QSqlDatabase& db, const QString& sql, const Sql::Vezivanja& b) {
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const auto& [ime, v] : b) q.bindValue(s(":") + ime, v);
    if (!q.exec()) throw Greska(s("Bench"), s("sirov upit: ") + q.lastError().text());
    int n = 0;
    while (q.next()) {
        // Each value is fetched although it is not used, so the raw time includes the cost of
        // reading the columns and not just of stepping over rows.
        for (int k = 0; k < q.record().count(); ++k) (void)q.value(k);
        ++n;
    }
    return n;
}

}  // namespace

// Asks for the three lists first, then runs their raw counterparts over the same period. The lists
// are chained: the first article and the first debtor found narrow the documents, so the order of
// the calls matters.
bool izmeriPregledReversa(const char* motor, const std::function<QString(const char*)>& novaBaza) {
    try {
        modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), novaBaza("pregled_reversa"));
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        const int godina = QDate::currentDate().year();
        QSqlDatabase db = modBaza::cnBaza();
        napuniReverse(db, godina);
        const auto m = Dijalekt::motor(db);
        const QDateTime od(QDate(godina, 1, 1), QTime(0, 0)), d(QDate(godina, 12, 31), QTime(0, 0));
        // The end of the period is exclusive, so the day after 31 December is bound and the whole
        // last day is included. The lists themselves are given the last day.
        const Sql::Vezivanja period{{s("Od"), Dijalekt::zaVezivanje(m, od)},
                                    {s("Do"), Dijalekt::zaVezivanje(m, d.addDays(1))}};
        const QString kretanja = QLatin1String(kKretanja);
        const QString uPeriodu = s(" WHERE m.Datum >= :Od AND m.Datum < :Do");

        clsRevers r;
        QElapsedTimer tm;
        tm.start();
        const RecordSet roba = r.IzlistajRobuSumarno(0, 0, od, d);
        const double nRoba = double(tm.nsecsElapsed()) / 1e9;
        // The first article listed, or 0 when the list is empty.
        const int robId = roba.RecordCount() > 0 ? roba.value(s("Rob_Id")).toInt() : 0;
        tm.restart();
        const RecordSet duznici = r.IzlistajDuznike(0, od, d);
        const double nDuznici = double(tm.nsecsElapsed()) / 1e9;
        // A debtor is either a unit or a worker; the NULL column reads as 0, so at most one of the
        // two numbers is positive for the filled data.
        const int oj = duznici.RecordCount() > 0 ? duznici.value(s("Oj_Id")).toInt() : 0;
        const int fl = duznici.RecordCount() > 0 ? duznici.value(s("Fl_Id")).toInt() : 0;
        tm.restart();
        const RecordSet dokumenti = r.IzlistajDokumente(robId, oj, fl, od, d);
        const double nDokumenti = double(tm.nsecsElapsed()) / 1e9;

        tm.restart();
        // Issued and returned quantities arrive as separate rows and meet in the sums. A loan line
        // of 3.333 at 99.99 with 1.111 taken back leaves 2.222, worth about 222.18.
        const int sRoba = sirovUpit(
            db,
            s("SELECT m.Rob_Id, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Naziv, j.Jm_Oznaka, "
              "SUM(m.Izdato), SUM(m.Vraceno), SUM(m.Izdato - m.Vraceno), SUM((m.Izdato - "
              "m.Vraceno) * m.Cena) FROM (") +
                kretanja +
                s(") m JOIN Roba r ON r.Rob_Id = m.Rob_Id LEFT JOIN Jedinice_Mere j ON j.Jm_Id "
                  "= r.Jm_Id") +
                uPeriodu +
                s(" GROUP BY m.Rob_Id, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Naziv, "
                  "j.Jm_Oznaka ORDER BY r.Rob_Naziv"),
            period);
        const double sRobaT = double(tm.nsecsElapsed()) / 1e9;
        tm.restart();
        // Joining the names with || gives NULL when either part is NULL, so COALESCE goes on to
        // the unit's name and then to an empty text. ORDER BY 3 sorts by that name.
        const int sDuznici = sirovUpit(
            db,
            s("SELECT m.Oj_Id, m.Fl_Id, COALESCE(f.FL_PREZIME || ' ' || f.FL_IME, o.Oj_Naziv, "
              "''), SUM(m.Izdato), SUM(m.Vraceno), SUM(m.Izdato - m.Vraceno), SUM((m.Izdato - "
              "m.Vraceno) * m.Cena) FROM (") +
                kretanja +
                s(") m LEFT JOIN Organizacione_Jedinice o ON o.Oj_Id = m.Oj_Id LEFT JOIN "
                  "Fizicka_Lica f ON f.Fl_Id = m.Fl_Id") +
                uPeriodu +
                s(" GROUP BY m.Oj_Id, m.Fl_Id, f.FL_PREZIME, f.FL_IME, o.Oj_Naziv ORDER BY 3"),
            period);
        const double sDuzniciT = double(tm.nsecsElapsed()) / 1e9;
        // A copy, so the bindings added for the documents do not reach the shared period.
        Sql::Vezivanja b = period;
        b.push_back({s("RobId"), robId});
        QString uslov = uPeriodu + s(" AND m.Rob_Id = :RobId");
        // A condition and its binding are added together, and only for a positive id. Comparing
        // with 0 would find nothing, since the unused debtor column holds NULL.
        if (oj > 0) {
            uslov += s(" AND m.Oj_Id = :OjId");
            b.push_back({s("OjId"), oj});
        }
        if (fl > 0) {
            uslov += s(" AND m.Fl_Id = :FlId");
            b.push_back({s("FlId"), fl});
        }
        tm.restart();
        // One row per movement, not grouped: a loan shows as a positive quantity and a discharge
        // as a negative one, for example 3.333 and later -1.111.
        const int sDokumenti = sirovUpit(
            db,
            s("SELECT m.Red_Br, m.BR_DOK, m.Datum, m.Dokument, l.Zlg_Naziv, g.Mag_Naziv, "
              "m.Izdato - m.Vraceno, m.Cena, (m.Izdato - m.Vraceno) * m.Cena FROM (") +
                kretanja +
                s(") m LEFT JOIN Zag_Lag l ON l.Zlg_Id = m.Zlg_Id LEFT JOIN Magacini g ON "
                  "g.Mag_Id = m.Mag_Id") +
                uslov + s(" ORDER BY m.Datum, m.Red_Br"),
            b);
        const double sDokumentiT = double(tm.nsecsElapsed()) / 1e9;
        // Each list must have as many rows as its raw query before any ratio is printed; a
        // difference ends the run through the exception.
        if (roba.RecordCount() != sRoba || duznici.RecordCount() != sDuznici ||
            dokumenti.RecordCount() != sDokumenti)
            throw Greska(s("Bench"), s("liste se razlikuju"));

        // The overview opened on the year: the goods, the first article's debtors and documents.
        tm.restart();
        {
            // The inner block destroys the form before the clock is read, so the time includes
            // closing it, and the form is gone before the connection is closed.
            F_Revers_Pregled f;
            f.Show();
        }
        const double otvaranje = double(tm.nsecsElapsed()) / 1e9;
        std::printf("%s: pregled reversa, %d stavki reversa i razduzenja\n", motor,
                    2 * kReversa * kStavkiReversa);
        // Prints one list's row count, both times and their ratio. The goal of 2 is shown beside
        // the ratio and does not affect the return value.
        const auto red = [](const char* lista, int n, double nase, double sirovo) {
            std::printf("  %-10s %6d redova: %8.3f s, sirov upit %8.3f s: odnos %.2f; cilj <= 2\n",
                        lista, n, nase, sirovo, nase / sirovo);
        };
        red("roba", sRoba, nRoba, sRobaT);
        red("duznici", sDuznici, nDuznici, sDuzniciT);
        red("dokumenti", sDokumenti, nDokumenti, sDokumentiT);
        std::printf("  otvaranje pregleda %8.3f s\n", otvaranje);
        // The local handle is released before the connection is closed, because Qt treats a
        // connection as in use while a copy of its QSqlDatabase exists.
        db = QSqlDatabase();
        modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", motor, e.what());
        // The failure path closes the connection too, so the next measurement can open its own
        // database under the same name.
        modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
        return false;
    }
}

}  // namespace zorel::bench
