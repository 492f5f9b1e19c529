// The stock card at size: the positions as of a period computed from the card over 20
// locations (clsSLG::NapuniListuNaDan, summed per article, with carry-over from 1 March)
// against one raw aggregate over the same movement rows, both giving the same quantities and
// values; and the card of one article with 50,000 movements (clsKartica::NapuniListu) against
// the raw query of those movements reading every value.
#include "bench/Velicina.h"
#include "bench/stock/Kartica.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "data/Upisnik.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/kartica/clsKartica.h"
#include "stock/pozicije/clsSLG.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include "data/Tekst.h"

namespace zorel::bench {

namespace {

constexpr int kLageraBenchKartica = 20;
const int kArtikalaBenchKartica = velicina(2000, 50);
const int kPokreta = velicina(200000, 500);
// These movements come on top of kPokreta, so the table holds 250,000 rows at full size.
const int kPokretaArtikla = velicina(50000, 100);

// Movements of a code of the benchmark's own, registered as a card source.
void izvorBenchKartica() {
    Zamene zamene;
    // Maps the table to the column names of a card source. The code BKAR stands both in Dnev_Dok
    // and as the registration key, and the same key removes the source at the end. Columns the
    // benchmark has no data for are given as NULL or 0.
    IzvoriKartice::registruj(
        s("BKAR"),
        {.upit = s("SELECT Zlg_Id, NULL AS Mag_Id, Rob_Id, Bk_Id AS ID, 'BKAR' AS Dnev_Dok, "
                   "Bk_Red_Br AS Dnev_Red_Br, 'Pokret' AS Dnev_Opis, NULL AS Dok_Id, NULL AS "
                   "Pl_Id, Bk_Datum AS Datum, '1' AS Br_Dok, Kol_Ul, Kol_Izl, Bk_Cena AS "
                   "Pros_cen, Nab_Vred_Ul, Nab_Vred_Izl, 0 AS Prod_Cen, Prod_Vred_Ul, "
                   "Prod_Vred_Izl FROM Bench_Kartica")});
}

// The first location and article, which hold kPokretaArtikla movements besides the rest.
std::pair<int, int> napuniBenchKartica(const QSqlDatabase& db) {
    // The engine decides the column type here and the form in which dates are bound below;
    // PostgreSQL has no DATETIME type.
    const auto m = Dijalekt::motor(db);
    Sql::izvrsi(db, s("CREATE TABLE Bench_Kartica (Bk_Id INTEGER, Zlg_Id INTEGER, Rob_Id INTEGER, "
                      "Bk_Red_Br INTEGER, Bk_Datum ") +
                        (m == Dijalekt::Motor::PostgreSQL ? s("TIMESTAMP") : s("DATETIME")) +
                        s(", Kol_Ul DOUBLE PRECISION, Kol_Izl DOUBLE PRECISION, Bk_Cena DOUBLE "
                          "PRECISION, Nab_Vred_Ul DOUBLE PRECISION, Nab_Vred_Izl DOUBLE "
                          "PRECISION, Prod_Vred_Ul DOUBLE PRECISION, Prod_Vred_Izl DOUBLE "
                          "PRECISION)"));
    Transakcija t(db);
    std::vector<int> lageri, robe;
    for (int i = 0; i < kLageraBenchKartica; ++i)
        lageri.push_back(Sql::skalar(db,
                                     s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                       "Zlg_Aktivan) VALUES (1, :r, :n, -1) RETURNING Zlg_Id"),
                                     {{s("r"), i + 1}, {s("n"), s("Lager %1").arg(i + 1)}})
                             .toInt());
    QSqlQuery r(db);
    r.prepare(
        s("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV, Rob_Aktivna, Rob_Cena) "
          "VALUES (1, 13, ?, ?, -1, 10) RETURNING Rob_Id"));
    for (int i = 0; i < kArtikalaBenchKartica; ++i) {
        r.bindValue(0, s("%1").arg(i + 1, 5, 10, QLatin1Char('0')));
        r.bindValue(1, s("Artikal %1").arg(i + 1));
        if (!r.exec() || !r.next()) throw Greska(s("Bench"), r.lastError().text());
        robe.push_back(r.value(0).toInt());
        r.finish();
    }
    QSqlQuery k(db);
    // There is no column list, so the twelve values in `v` must follow the order of the columns in
    // CREATE TABLE exactly.
    k.prepare(s("INSERT INTO Bench_Kartica VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    std::mt19937 g(20261217u);
    const int godina = QDate::currentDate().year();
    for (int i = 0; i < kPokreta + kPokretaArtikla; ++i) {
        // The first kPokreta rows scatter over all locations and articles; the rest all go to the
        // first location and first article, which gives one very long card.
        const bool jedan = i >= kPokreta;
        // True for about two movements in three, so stock tends to grow rather than fall.
        const bool ulaz = g() % 3 != 0;
        const double q = double(1 + g() % 10), c = 5.0 + double(g() % 500) / 100.0;
        // Each row fills either the incoming or the outgoing side and leaves zeros on the other.
        // An incoming 4 pieces at cost 6.25 gives a purchase value of 25 and, at the fixed retail
        // price of 12, a retail value of 48. The date is a random day from the first 365 of the
        // current year, at midnight, so every movement lies inside the year that both measurements
        // query.
        const QVariant v[] = {
            i + 1,
            jedan ? lageri[0] : lageri[g() % lageri.size()],
            jedan ? robe[0] : robe[g() % robe.size()],
            i + 1,
            Dijalekt::zaVezivanje(m,
                                  QDateTime(QDate(godina, 1, 1).addDays(int(g() % 365)), QTime())),
            ulaz ? q : 0.0,
            ulaz ? 0.0 : q,
            c,
            ulaz ? q * c : 0.0,
            ulaz ? 0.0 : q * c,
            ulaz ? q * 12 : 0.0,
            ulaz ? 0.0 : q * 12};
        for (int j = 0; j < 12; ++j) k.bindValue(j, v[j]);
        if (!k.exec()) throw Greska(s("Bench"), k.lastError().text());
    }
    t.Potvrdi();
    // Built after the rows are in, so the inserts need not maintain it. It covers location and
    // article, the pair by which a single card is looked up.
    Sql::izvrsi(db, s("CREATE INDEX IX_Bench_Kartica ON Bench_Kartica (Zlg_Id, Rob_Id)"));
    // Refreshes the planner's statistics after the bulk load, so that neither side is timed with a
    // plan chosen for empty tables.
    for (const char* tb : {"Bench_Kartica", "Roba", "Zag_Lag"})
        Sql::izvrsi(db, s("ANALYZE ") + QLatin1String(tb));
    return {lageri[0], robe[0]};
}

}  // namespace

// Runs two comparisons on one filled database: first the positions for a period, which must also
// agree in their figures, then the card of one article. Returns false if the figures differ or
// anything throws; the ratios themselves are only printed.
bool izmeriKarticu(const char* motor, const std::function<QString(const char*)>& novaBaza) {
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), novaBaza("kartica"));
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    const QSqlDatabase db = modBaza::cnBaza();
    bool ok = true;
    try {
        // The source after its table: PostgreSQL refuses a view over a table not yet made.
        const auto [lager, artikal] = napuniBenchKartica(db);
        izvorBenchKartica();
        IzvoriKartice::obnovi(db);
        const int godina = QDate::currentDate().year();
        // A QDateTime made from a valid date and an empty QTime stands at midnight. The last day
        // is passed as 31 December, while the raw query expresses the same end as before 1 January
        // of the next year.
        const QDateTime od(QDate(godina, 3, 1), QTime(0, 0)),
            doDana(QDate(godina, 12, 31), QTime());
        QElapsedTimer tm;
        double nase = 1e9, raw = 1e9;
        // Both map an article id to four figures in the same order: quantity received in the
        // period, closing stock, carry-over and net purchase value. The comparison goes by index,
        // so the order must match on both sides.
        std::map<int, std::vector<double>> a, b;
        for (int prolaz = 0; prolaz < 3; ++prolaz) {
            tm.start();
            clsSLG slg;
            slg.NapuniListuNaDan(0, 0, od, doDana, {}, {}, true, false, false, true);
            // The clock stops once the list is filled; copying it into the map serves only the
            // comparison and is not counted.
            nase = std::min(nase, double(tm.nsecsElapsed()) / 1e9);
            a.clear();
            for (slg.rsLista.MoveFirst(); !slg.rsLista.Eof(); slg.rsLista.MoveNext())
                a[slg.rsLista.value(s("Rob_Id")).toInt()] = {
                    slg.rsLista.value(s("Slg_Kol_Ul")).toDouble(),
                    slg.rsLista.value(s("Stanje")).toDouble(),
                    slg.rsLista.value(s("Donos")).toDouble(),
                    slg.rsLista.value(s("NabVred")).toDouble()};
            tm.restart();
            QSqlQuery q(db);
            q.setForwardOnly(true);
            // Computes all figures in one pass. With 10 in and 4 out in January and 5 in during
            // April, the received quantity is 5, the carry-over 6 and the closing stock 11. HAVING
            // drops articles without a movement since the start of the period, even when they
            // carry stock over.
            q.prepare(
                s("SELECT k.Rob_Id, SUM(CASE WHEN k.Bk_Datum >= ? THEN k.Kol_Ul ELSE 0 END), "
                  "SUM(k.Kol_Ul - k.Kol_Izl), SUM(CASE WHEN k.Bk_Datum < ? THEN k.Kol_Ul - "
                  "k.Kol_Izl ELSE 0 END), SUM(k.Nab_Vred_Ul - k.Nab_Vred_Izl) FROM "
                  "Bench_Kartica k INNER JOIN Zag_Lag z ON z.Zlg_Id = k.Zlg_Id INNER JOIN "
                  "Roba r ON r.Rob_Id = k.Rob_Id WHERE z.Kom_Id = 1 AND z.Zlg_Aktivan <> 0 "
                  "AND k.Bk_Datum >= ? AND k.Bk_Datum < ? GROUP BY k.Rob_Id HAVING "
                  "SUM(CASE WHEN k.Bk_Datum >= ? THEN 1 ELSE 0 END) > 0 ORDER BY k.Rob_Id"));
            const auto m = Dijalekt::motor(db);
            // One value per question mark, in order: start of the period for the received sum,
            // again for the carry-over, start of the year, start of the next year, and start of
            // the period once more for HAVING.
            const QVariant v[] = {
                Dijalekt::zaVezivanje(m, od), Dijalekt::zaVezivanje(m, od),
                Dijalekt::zaVezivanje(m, QDateTime(QDate(godina, 1, 1), QTime())),
                Dijalekt::zaVezivanje(m, QDateTime(QDate(godina + 1, 1, 1), QTime())),
                Dijalekt::zaVezivanje(m, od)};
            for (int j = 0; j < 5; ++j) q.bindValue(j, v[j]);
            if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
            b.clear();
            while (q.next())
                b[q.value(0).toInt()] = {q.value(1).toDouble(), q.value(2).toDouble(),
                                         q.value(3).toDouble(), q.value(4).toDouble()};
            // Includes the reading of the rows, since a forward-only query may still be producing
            // them while they are fetched.
            raw = std::min(raw, double(tm.nsecsElapsed()) / 1e9);
        }
        // Equal sizes, together with every article of `a` being found in `b`, prove that both hold
        // the same articles.
        bool isti = a.size() == b.size();
        for (const auto& [rob, x] : a) {
            const auto it = b.find(rob);
            if (it == b.end()) {
                isti = false;
                break;
            }
            // The allowed difference is relative for large figures and absolute for those below 1:
            // 0.005 for 5,000, but 0.000001 for 0.2. Sums of doubles added in a different order
            // may differ in their last digits, so exact equality would be too strict.
            for (size_t j = 0; j < x.size(); ++j)
                isti = isti &&
                       std::fabs(x[j] - it->second[j]) <= 1e-6 * std::max(1.0, std::fabs(x[j]));
        }
        if (!isti) {
            std::fprintf(stderr, "%s: NapuniListuNaDan i sirov upit se ne slazu (%zu / %zu)\n",
                         motor, a.size(), b.size());
            // No ratio is printed for results that disagree, but the card is still measured
            // afterwards.
            ok = false;
        } else {
            std::printf("%s: kartica, %d pokreta, %d lagera, %d artikala\n", motor, kPokreta,
                        kLageraBenchKartica, kArtikalaBenchKartica);
            std::printf(
                "  NapuniListuNaDan zbirno sa donosom: %8.3f s (%zu redova), sirov upit "
                "%8.3f s: odnos %.2f; cilj <= 2\n",
                nase, a.size(), raw, nase / raw);
        }
        // The card of the one article: ours against the raw rows, every value read.
        double kartica = 1e9, sirovaKartica = 1e9;
        int nasih = 0, sirovih = 0;
        for (int prolaz = 0; prolaz < 3; ++prolaz) {
            tm.restart();
            // A new object for each pass, so that nothing kept from the previous one shortens the
            // time.
            clsKartica k;
            k.NapuniListu(lager, artikal, godina, false);
            kartica = std::min(kartica, double(tm.nsecsElapsed()) / 1e9);
            nasih = k.rsLista.RecordCount();
            tm.restart();
            QSqlQuery q(db);
            q.setForwardOnly(true);
            // At full size this returns slightly more than 50,000 rows, since the scattered
            // movements add about 200,000 / (20 x 2,000) = 5 to this location and article.
            q.prepare(
                s("SELECT * FROM Bench_Kartica WHERE Zlg_Id = ? AND Rob_Id = ? AND Bk_Datum "
                  ">= ? AND Bk_Datum < ? ORDER BY Bk_Red_Br, Bk_Id"));
            const auto m = Dijalekt::motor(db);
            q.bindValue(0, lager);
            q.bindValue(1, artikal);
            q.bindValue(2, Dijalekt::zaVezivanje(m, QDateTime(QDate(godina, 1, 1), QTime())));
            q.bindValue(3, Dijalekt::zaVezivanje(m, QDateTime(QDate(godina + 1, 1, 1), QTime())));
            if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
            sirovih = 0;
            double zbir = 0;
            while (q.next()) {
                // Touches all twelve columns, so the count must follow the table definition. Only
                // the reading and conversion matter; the sum is not reported.
                for (int c = 0; c < 12; ++c) zbir += q.value(c).toDouble();
                ++sirovih;
            }
            sirovaKartica = std::min(sirovaKartica, double(tm.nsecsElapsed()) / 1e9);
            (void)zbir;
        }
        std::printf(
            "  kartica artikla, clsKartica.NapuniListu: %8.3f s (%d redova), sirov upit "
            "%8.3f s (%d): odnos %.2f; cilj <= 1.5\n",
            kartica, nasih, sirovaKartica, sirovih, kartica / sirovaKartica);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", motor, e.what());
        ok = false;
    }
    // Comes after the try block and before closing, so the source over Bench_Kartica is removed
    // after a failure too and does not stay registered for a later database that lacks the table.
    IzvoriKartice::odjavi(s("BKAR"));
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

}  // namespace zorel::bench
