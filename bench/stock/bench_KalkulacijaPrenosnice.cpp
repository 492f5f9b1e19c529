/*
 * Times the building of a retail calculation for one goods transfer and sets it against raw
 * queries that read the same rows. The database is filled with one transfer and a full year of
 * store book entries, the report is built and its page model caught through a print callback, and
 * the raw side then finds the transfer's number in the book by counting rows. That number also
 * serves as a check: the first page must show it, or the run fails before any time is printed. The
 * ids and the day produced by the filling step tie the two sides together, so it has to run first.
 */
#include "bench/Velicina.h"
#include "bench/stock/KalkulacijaPrenosnice.h"

#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "purchasing/kalkulacije/StampaPrenosa.h"
#include "sales/stampa/StampaRacuna.h"
#include "ui/report/StranicaModel.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace zorel::bench {
namespace {

const int kLinijaKalkulacije = velicina(500, 10);
// Not scaled by velicina, so the book keeps its full length even when the number of lines is
// reduced.
constexpr int kRedovaTK = 50000;

// What the measurement needs from the filled data: the id of the receiving store, the id of the
// transfer and its day.
struct PodaciKalkulacije {
    int ponor = 0, zpren = 0;
    QDate dan;
};

// Two locations, 500 articles, one transfer of 500 lines into the store (cents, fractional
// quantities) and a year of manual book rows of the store, the transfer's own among them.
PodaciKalkulacije napuniKalkulaciju(const QSqlDatabase& db, int godina) {
    PodaciKalkulacije p;
    // A day in mid-year, so the search for the transfer has to pass about half of the book first.
    p.dan = QDate(godina, 7, 1);
    Transakcija t(db);
    const auto lager = [&](int rbr, const char* naziv, int prodCen) {
        return Sql::skalar(db,
                           s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                             "Zlg_Aktivan) VALUES (1, :r, :n, :p, -1) RETURNING Zlg_Id"),
                           {{s("r"), rbr}, {s("n"), QLatin1String(naziv)}, {s("p"), prodCen}})
            .toInt();
    };
    const int izvor = lager(1, "Veleprodaja", 0);
    p.ponor = lager(2, "Prodavnica", -1);
    // The number 17 matters beyond this row: the book entries made below and the raw search both
    // use the text "Pren. br. 17".
    p.zpren = Sql::skalar(db,
                          s("INSERT INTO Zag_Pren (Kom_Id, Zlg_Id_Izvor, Zlg_Id_Ponor, "
                            "Zpren_Red_Br, Zpren_Br_Dok, Zpren_Datum, Zpren_Rbr_Kalk) VALUES (1, "
                            ":i, :p, 17, '17/26', :d, 9) RETURNING Zpren_Id"),
                          {{s("i"), izvor}, {s("p"), p.ponor}, {s("d"), p.dan.startOfDay()}})
                  .toInt();
    for (int k = 0; k < kLinijaKalkulacije; ++k) {
        const int rob =
            Sql::skalar(db,
                        s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                          "Rob_NAZIV, Rob_Aktivna) VALUES (1, 13, 4, :s, :n, -1) "
                          "RETURNING Rob_Id"),
                        {{s("s"), QString::number(10000 + k)}, {s("n"), s("Artikal %1").arg(k)}})
                .toInt();
        // Quantities repeat in a cycle of seven while prices rise with the line. Line k = 8 gets
        // 1.333 + 0.25 = 1.583 pieces, cost 12.97 and retail price 20.23, so the amounts need
        // rounding.
        Sql::izvrsi(db,
                    s("INSERT INTO Stv_Pren (Zpren_Id, Rob_Id, Por_Id, Spren_Red_Br, "
                      "Spren_Kolicina, Spren_Pros_Cena, Spren_Prod_Cena) VALUES (:z, :r, 4, :b, "
                      ":q, :c, :pc)"),
                    {{s("z"), p.zpren},
                     {s("r"), rob},
                     {s("b"), k + 1},
                     {s("q"), 1.333 + (k % 7) * 0.25},
                     {s("c"), 10.01 + k * 0.37},
                     {s("pc"), 15.99 + k * 0.53}});
    }
    QSqlQuery q(db);
    q.prepare(
        s("INSERT INTO TK (Zlg_Id, Tk_Red_Br, Tk_Datum, Tk_Opis, Tk_Zaduzenje) VALUES (?, "
          "?, ?, ?, ?)"));
    for (int i = 0; i < kRedovaTK; ++i) {
        // Spreads the rows evenly over 365 days, about 137 a day and in ascending date order.
        // Multiplying first is essential: i / kRedovaTK in whole numbers would be 0 for every row.
        // Row 49,999 gives 364, the last day of an ordinary year.
        const QDate d = QDate(godina, 1, 1).addDays(i * 365 / kRedovaTK);
        // Only every seventh row on the transfer's day carries its text. In a 365-day year that
        // day starts at i = 24795, and the first such row is i = 24797.
        const QString opis =
            d == p.dan && i % 7 == 3 ? s("Pren. br. 17, Prodavnica") : s("Uplata pazara %1").arg(i);
        q.addBindValue(p.ponor);
        q.addBindValue(i + 1);
        q.addBindValue(d.startOfDay());
        q.addBindValue(opis);
        q.addBindValue(100.01 + i % 97);
        if (!q.exec()) throw Greska(s("Bench"), s("TK"));
    }
    t.Potvrdi();
    return p;
}

// The same rows read raw: the lines with their article, group, unit and rate, and the store's
// book of the year to the transfer's day scanned for the transfer's first row.
int sirovaKalkulacija(const QSqlDatabase& db, const PodaciKalkulacije& p, double& zbir) {
    // Returns the position, counted from 1, of the first book row that names the transfer, or 0 if
    // there is none. `zbir` receives quantity times retail price over all lines, which makes the
    // loop read the values.
    QSqlQuery q(db);
    q.prepare(
        s("SELECT r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_NAZIV, g.Grp_Naziv, j.Jm_Oznaka, "
          "s.Spren_Kolicina, s.Spren_Pros_Cena, s.Spren_Prod_Cena, p.Por_Stopa FROM "
          "Stv_Pren s JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Grupe_Roba g ON "
          "g.Grp_Id = r.Grp_Id LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id LEFT JOIN "
          "Porezi p ON p.Por_Id = s.Por_Id WHERE s.Zpren_Id = ? ORDER BY s.Spren_Red_Br"));
    q.addBindValue(p.zpren);
    if (!q.exec()) throw Greska(s("Bench"), s("linije"));
    zbir = 0;
    while (q.next()) zbir += q.value(5).toDouble() * q.value(7).toDouble();
    // The book of the year to the day: the store's transfers in (ahead of a day's manual rows)
    // and its manual rows.
    QSqlQuery tk(db);
    // Vrsta puts transfers (0) ahead of manual rows (1) within a day. In a 365-day year the row i
    // = 24797 is manual row 24,798, and with the transfer itself counted before it the result is
    // 24,799.
    tk.prepare(
        s("SELECT Opis FROM (SELECT Zpren_Datum AS Datum, 0 AS Vrsta, Zpren_Id AS Id, "
          "'Kalkulacija' AS Opis FROM Zag_Pren WHERE Zlg_Id_Ponor = ? AND Zpren_Datum >= "
          "? AND Zpren_Datum < ? UNION ALL SELECT Tk_Datum, 1, Tk_Id, Tk_Opis FROM TK "
          "WHERE Zlg_Id = ? AND Tk_Datum >= ? AND Tk_Datum < ?) k ORDER BY Datum, Vrsta, "
          "Id"));
    // Both halves of the union take the same store, start and end, hence the same three values
    // twice. The end is the next midnight and exclusive, so the whole day of the transfer is
    // included.
    for (int i = 0; i < 2; ++i) {
        tk.addBindValue(p.ponor);
        tk.addBindValue(QDate(p.dan.year(), 1, 1).startOfDay());
        tk.addBindValue(p.dan.addDays(1).startOfDay());
    }
    if (!tk.exec()) throw Greska(s("Bench"), s("TK"));
    for (int n = 1; tk.next(); ++n)
        if (tk.value(0).toString().startsWith(s("Pren. br. 17"))) return n;
    return 0;
}

// Returns the shortest of `puta` runs in seconds. An exception from `f` passes through to the
// caller.
template <class F>
double najbrze(int puta, F f) {
    double best = 1e100;
    for (int i = 0; i < puta; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() / 1e9);
    }
    return best;
}

}  // namespace

// Returns false if anything throws, including the check of the book number. A ratio above the goal
// is printed but is not a failure.
bool izmeriKalkulacijuPrenosnice(const char* motor,
                                 const std::function<QString(const char*)>& novaBaza) {
    bool ok = true;
    try {
        modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), novaBaza("kalkulacija"));
        sesija().lngKomId = 1;
        sesija().strVrstaDelatnosti = s("KNJIZARA");
        const PodaciKalkulacije p =
            napuniKalkulaciju(modBaza::cnBaza(), QDate::currentDate().year());
        std::shared_ptr<report::StranicaModel> model;
        // Catches the page model that MaloprodajnaPrenosnice hands over, so the timed part ends
        // with a finished model whose pages can be counted and read.
        okvirStampe::postaviPredaju(
            [&](std::shared_ptr<report::StranicaModel> m, bool) { model = std::move(m); });
        int strana = 0;
        const double nasa = najbrze(3, [&] {
            kalkulacijaPrenosa::MaloprodajnaPrenosnice(p.zpren);
            if (!model) throw Greska(s("Bench"), s("nije predato"));
            strana = model->brojStrana();
        });
        okvirStampe::postaviPredaju({});
        double zbir = 0;
        int tk = 0;
        const double sirova =
            najbrze(3, [&] { tk = sirovaKalkulacija(modBaza::cnBaza(), p, zbir); });
        // Compares the two ways of numbering: the text on the first page must end with the
        // position found by the raw query. Requiring at least 1 keeps a search that found nothing
        // from passing as a match.
        const QString osnov = model->stranica(0)->prva(s("txtOsnov"))->tekst;
        if (tk < 1 || !osnov.endsWith(s("; TK broj: ") + QString::number(tk)))
            throw Greska(s("Bench"), s("TK broj: ") + osnov);
        std::printf(
            "%s: kalkulacija prenosnice sa %d stavki (%d strana), TK broj %d od %d redova "
            "knjige: %8.3f s, sirovi upiti %8.3f s: %.2f x; cilj <= 2\n",
            motor, kLinijaKalkulacije, strana, tk, kRedovaTK, nasa, sirova, nasa / sirova);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", motor, e.what());
        ok = false;
    }
    // Placed after the try block, so the session setting is cleared and the database closed after
    // a failure as well.
    sesija().strVrstaDelatnosti.clear();
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

}  // namespace zorel::bench
