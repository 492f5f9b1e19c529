// The shortage register and its book of issued invoices at size: shortages of a year on a
// retail location at selling prices, each of two lines with cents and fractional quantities
// (3.333 @ 99.99 at 20 % and 7.5 @ 12.40 at 8 %). The register opened and its list rebuilt over
// 50,000 shortages against the raw query of the same rows; the book's rows of 10,000 shortages
// (the list, the per-rate lines of the year and the rows made of them) against the raw queries
// of the same rows. Goal: within 2 times each.
#include "bench/Velicina.h"
#include "bench/stock/Korekcije.h"

#include "bench/Merenja.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/korekcije/DokumentKorekcije.h"
#include "stock/korekcije/KnjigaKorekcija.h"
#include "stock/korekcije/RegistarKorekcije.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cmath>
#include <cstdio>
#include "data/Tekst.h"

namespace zorel::bench {
namespace {

// Two benchmarks share the seeding, the raw queries and the stopwatch helper gathered here. Each
// opens a new database, fills it with shortages of the current year, times the program's own
// classes and then times hand-written SQL over the same connection. Row counts and known totals
// are compared before timings are printed, so a fast but different result counts as a failure. An
// exception ends the benchmark with a message on stderr and a false return.
constexpr double kCenaRegistraManjka = 99.99, kProdRegistraManjka = 149.99;

// `n` shortages of the year, a day's share each, with their two lines.
void napuniManjkove(const QSqlDatabase& db, int n, int godina) {
    // The engine decides two things below: how a new header's id is read back and how dates are
    // bound.
    const auto m = Dijalekt::motor(db);
    const bool pg = m == Dijalekt::Motor::PostgreSQL;
    // One transaction spans the whole load, so no row is committed on its own, and an error thrown
    // midway skips the commit.
    Transakcija t(db);
    const int lager =
        Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                          "Zlg_Prod_Cen, Zlg_Maloprodaja) VALUES (1, 1, 'Prodavnica', -1, -1, "
                          "-1) RETURNING Zlg_Id"))
            .toInt();
    // The two articles differ in Por_Id, and that is where the tax rate comes from: the lines
    // store no rate, so every query reaches it through Roba and Porezi.
    int robe[2];
    for (int k = 0; k < 2; ++k)
        robe[k] = Sql::skalar(db,
                              s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV, "
                                "Rob_Aktivna) VALUES (1, 13, :p, :s, :n, -1) RETURNING Rob_Id"),
                              {{s("p"), k == 0 ? 4 : 2},
                               {s("s"), s("M%1").arg(k + 1)},
                               {s("n"), s("Artikal %1").arg(k + 1)}})
                      .toInt();
    QSqlQuery z(db), st(db);
    // PostgreSQL hands the new id back as a result row; otherwise the driver's lastInsertId is
    // used.
    z.prepare(s("INSERT INTO Zag_Manjak (Kom_Id, Zlg_Id, Zma_Red_Br, Zma_Br_Dok, Zma_Datum) "
                "VALUES (1, ?, ?, ?, ?)") +
              (pg ? s(" RETURNING Zma_Id") : QString()));
    st.prepare(
        s("INSERT INTO Stv_Manjak (Zma_Id, Rob_Id, Sma_Red_Br, Sma_Kolicina, Sma_Cena, "
          "Sma_Prod_Cena) VALUES (?, ?, ?, ?, ?, ?)"));
    // Integer arithmetic spreads the dates evenly: with n = 50000 the last i gives 49999 * 364 /
    // 50000 = 363 days after 1 January, so no date leaves the year. The document number for i = 0
    // in 2025 is 00001/25.
    for (int i = 0; i < n; ++i) {
        const QVariant v[] = {
            lager, i + 1, s("%1/%2").arg(i + 1, 5, 10, QLatin1Char('0')).arg(godina % 100),
            Dijalekt::zaVezivanje(
                m, QDateTime(QDate(godina, 1, 1).addDays(i * 364 / n), QTime(0, 0)))};
        for (int k = 0; k < 4; ++k) z.bindValue(k, v[k]);
        // With RETURNING the row must be fetched before the id can be read, hence the extra
        // next().
        if (!z.exec() || (pg && !z.next())) throw Greska(s("Bench"), s("INSERT manjka"));
        const int id = pg ? z.value(0).toInt() : z.lastInsertId().toInt();
        // Releases the result set so the prepared statement can be bound and run again for the
        // next header.
        z.finish();
        // Values stand in the placeholder order of the Stv_Manjak insert: header, article,
        // ordinal, quantity, cost price, selling price.
        const QVariant w[2][6] = {{id, robe[0], 1, 3.333, kCenaRegistraManjka, kProdRegistraManjka},
                                  {id, robe[1], 2, 7.5, 12.40, 18.60}};
        for (const auto& red : w) {
            for (int c = 0; c < 6; ++c) st.bindValue(c, red[c]);
            if (!st.exec()) throw Greska(s("Bench"), s("INSERT stavke manjka"));
        }
    }
    t.Potvrdi();
    // Runs after the commit so the planner's statistics describe the loaded rows before anything
    // is timed.
    Sql::izvrsi(db, s("ANALYZE"));
}

// The rows the register lists, their lines' totals grouped once; the selling values' sum.
double siroviSpisakManjkova(const QSqlDatabase& db, int& redova) {
    // Tax contained in a gross selling value. At 8 %, 7.5 * 18.60 = 139.50 holds 139.50 * 8 / 108
    // = 10.33. A missing rate counts as 0 and yields no tax.
    const QString porez =
        s("s.Sma_Kolicina * s.Sma_Prod_Cena * COALESCE(po.Por_Stopa, 0) / (100 + "
          "COALESCE(po.Por_Stopa, 0))");
    QSqlQuery q(db);
    // Lines are summed per shortage before the join, so each header stays one row, and one without
    // lines gets zeros. P18 takes the tax of rates above the lowest positive rate in Porezi, P8
    // that of all others.
    q.prepare(
        s("SELECT z.*, zl.Zlg_Naziv, m.Mag_Naziv, zl.Zlg_Prod_Cen, zl.Zlg_Maloprodaja, "
          "COALESCE(a.Nab, 0), COALESCE(a.Prod, 0), COALESCE(a.P18, 0), COALESCE(a.P8, 0) FROM "
          "Zag_Manjak z LEFT JOIN Zag_Lag zl ON zl.Zlg_Id = z.Zlg_Id LEFT JOIN Magacini m ON "
          "m.Mag_Id = z.Mag_Id LEFT JOIN (SELECT s.Zma_Id, SUM(s.Sma_Kolicina * s.Sma_Cena) AS "
          "Nab, SUM(s.Sma_Kolicina * s.Sma_Prod_Cena) AS Prod, SUM(CASE WHEN "
          "COALESCE(po.Por_Stopa, 0) > mn.Min THEN ") +
        porez +
        s(" ELSE 0 END) AS P18, SUM(CASE "
          "WHEN COALESCE(po.Por_Stopa, 0) > mn.Min THEN 0 ELSE ") +
        porez +
        s(" END) AS P8 FROM "
          "Stv_Manjak s LEFT JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Porezi po ON po.Por_Id "
          "= r.Por_Id CROSS JOIN (SELECT COALESCE(MIN(Por_Stopa), 0) AS Min FROM Porezi WHERE "
          "Por_Stopa > 0) mn GROUP BY s.Zma_Id) a ON a.Zma_Id = z.Zma_Id WHERE z.Kom_Id = 1 "
          "ORDER BY z.Zma_Datum, z.Zma_Red_Br, z.Zma_Id"));
    if (!q.exec()) throw Greska(s("Bench"), s("sirovi spisak manjkova"));
    // The selling total is found from the end because z.* has no fixed width here: the last four
    // columns are Nab, Prod, P18 and P8, so Prod is at count - 3.
    const int prod = q.record().count() - 3;
    double zbir = 0;
    redova = 0;
    // Every row is fetched, which puts the cost of reading the result into the measured time.
    while (q.next()) {
        ++redova;
        zbir += q.value(prod).toDouble();
    }
    return zbir;
}

// The per-rate lines of the book's year, read raw; their count.
int siroveStopeManjkova(const QSqlDatabase& db, int godina) {
    const auto m = Dijalekt::motor(db);
    QSqlQuery q(db);
    // One row per shortage, rate and position. Two lines at different rates give two rows, while
    // lines sharing rate and position merge. For a zero rate an empty or missing position becomes
    // '001'.
    q.prepare(
        s("SELECT z.Zma_Id, COALESCE(po.Por_Stopa, 0), CASE WHEN COALESCE(po.Por_Stopa, 0) = 0 "
          "THEN COALESCE(NULLIF(po.Por_Pozicija, ''), '001') ELSE po.Por_Pozicija END AS Poz, "
          "SUM(s.Sma_Kolicina * s.Sma_Prod_Cena), SUM(s.Sma_Kolicina * s.Sma_Prod_Cena * "
          "COALESCE(po.Por_Stopa, 0) / (100 + COALESCE(po.Por_Stopa, 0))) FROM Zag_Manjak z JOIN "
          "Stv_Manjak s ON s.Zma_Id = z.Zma_Id LEFT JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN "
          "Porezi po ON po.Por_Id = r.Por_Id WHERE z.Kom_Id = 1 AND z.Zma_Datum >= ? AND "
          "z.Zma_Datum < ? GROUP BY z.Zma_Id, z.Zma_Datum, COALESCE(po.Por_Stopa, 0), Poz "
          "ORDER BY z.Zma_Datum, z.Zma_Id, 2, 3"));
    // The range is half open, from 1 January up to but excluding the next 1 January, so any time
    // on 31 December would still count.
    q.bindValue(0, Dijalekt::zaVezivanje(m, QDateTime(QDate(godina, 1, 1), QTime(0, 0))));
    q.bindValue(1, Dijalekt::zaVezivanje(m, QDateTime(QDate(godina + 1, 1, 1), QTime(0, 0))));
    if (!q.exec()) throw Greska(s("Bench"), s("sirove stope manjkova"));
    int n = 0;
    while (q.next()) ++n;
    return n;
}

// The program's database, new, of firm 1 and user 1, with `n` shortages of the year.
void otvoriManjkove(const std::function<QString(const char*)>& novaBaza, const char* ime, int n,
                    int godina) {
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), novaBaza(ime));
    // The seeded rows and the raw queries use Kom_Id 1 literally, so the session has to carry the
    // same firm before a register is opened.
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    napuniManjkove(modBaza::cnBaza(), n, godina);
}

double sekundeRegistraManjka(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

}  // namespace

bool izmeriRegistarManjka(const char* motor, const std::function<QString(const char*)>& novaBaza) {
    const int kManjkova = velicina(50000, 100);
    try {
        otvoriManjkove(novaBaza, "registar_manjka", kManjkova, QDate::currentDate().year());
        double otvaranje = 0, osvezavanje = 0, upit = 0, procedura = 0;
        int redova = 0, sirovih = 0;
        double zbir = 0;
        {
            // The inner block destroys the register and the document before the connection is
            // closed.
            QElapsedTimer tm;
            tm.start();
            // Construction is timed together with Show(), so the opening figure covers both.
            RegistarKorekcije f(KodKorekcije::MANJ);
            f.Show();
            otvaranje = sekundeRegistraManjka(tm);
            tm.restart();
            f.Ucitaj();
            osvezavanje = sekundeRegistraManjka(tm);
            redova = f.brojRedova();
            tm.restart();
            zbir = siroviSpisakManjkova(modBaza::cnBaza(), sirovih);
            upit = sekundeRegistraManjka(tm);
            // The list's procedure alone: what of the register's time is the query's.
            tm.restart();
            DokumentKorekcije cls(KodKorekcije::MANJ);
            cls.Izlistaj();
            procedura = sekundeRegistraManjka(tm);
        }
        modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
        // Expected selling total: one shortage is worth 3.333 * 149.99 + 7.5 * 18.60 = 639.42,
        // multiplied by the number seeded.
        const double ocekivan = kManjkova * (3.333 * kProdRegistraManjka + 7.5 * 18.60);
        // Counts must match exactly; the sum gets a relative tolerance of one millionth, since
        // adding many doubles accumulates rounding.
        if (redova != kManjkova || sirovih != kManjkova ||
            std::fabs(zbir - ocekivan) > 1e-6 * ocekivan)
            throw Greska(s("Bench"), s("spisak manjkova se razlikuje"));
        std::printf("%s: registar manjka, %d manjkova x 2 stavke\n", motor, kManjkova);
        std::printf(
            "  otvaranje %8.3f s, osvezavanje %8.3f s, sirov upit %8.3f s: odnos %.2f i %.2f; "
            "cilj <= 2\n",
            otvaranje, osvezavanje, upit, otvaranje / upit, osvezavanje / upit);
        std::printf("  od toga procedura liste %8.3f s: odnos %.2f\n", procedura, procedura / upit);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", motor, e.what());
        return false;
    }
}

bool izmeriKIRManjka(const char* motor, const std::function<QString(const char*)>& novaBaza) {
    const int kManjkova = velicina(10000, 50);
    try {
        const int godina = QDate::currentDate().year();
        otvoriManjkove(novaBaza, "kir_manjka", kManjkova, godina);
        QElapsedTimer tm;
        tm.start();
        DokumentKorekcije cls(KodKorekcije::MANJ);
        cls.Izlistaj();
        // The upper bound is midnight of 31 December, which suffices because the seeded dates are
        // all at midnight and end before that day.
        cls.IzlistajZaKIR(QDateTime(QDate(godina, 1, 1), QTime(0, 0)),
                          QDateTime(QDate(godina, 12, 31), QTime(0, 0)));
        // The book's rows are built from both record sets, so the list and the per-rate lines are
        // loaded first and their loading is part of the measured time.
        const knjigaKorekcija::KIR kir =
            knjigaKorekcija::ZaKIR(KodKorekcije::MANJ, cls.rsZlista, cls.rsKIR);
        const double nase = sekundeRegistraManjka(tm);
        tm.restart();
        int redova = 0;
        // Only the row count is used; the query runs again because the book's path also loads the
        // full list.
        siroviSpisakManjkova(modBaza::cnBaza(), redova);
        const int stopa = siroveStopeManjkova(modBaza::cnBaza(), godina);
        const double sirovo = sekundeRegistraManjka(tm);
        const int nasih = kir.redovi.RecordCount(), nasihStopa = cls.rsKIR.RecordCount();
        modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
        // Each shortage has one line at each of two rates, so 10,000 shortages must give 20,000
        // per-rate rows, with 20 and 8 recognised as the book's rates.
        if (nasih != kManjkova || redova != kManjkova || nasihStopa != stopa ||
            stopa != 2 * kManjkova || kir.stope.prva != 20 || kir.stope.druga != 8)
            throw Greska(s("Bench"), s("KIR manjkova se razlikuje"));
        std::printf("%s: KIR manjkova, %d manjkova x 2 stavke (20 %% i 8 %%)\n", motor, kManjkova);
        std::printf("  redovi knjige %8.3f s, sirovi upiti %8.3f s: odnos %.2f; cilj <= 2\n", nase,
                    sirovo, nase / sirovo);
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", motor, e.what());
        return false;
    }
}

}  // namespace zorel::bench
