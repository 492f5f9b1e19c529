/*
 * Times two purchase screens on rows it first inserts itself, and writes each time and ratio to
 * stdout. The first part builds one location with an invoice and a trade book, then prints that
 * invoice with the session's activity type empty and again with it set. The second builds another
 * location with a year of invoices and loads the browser in turn with a hand-written query. Rows
 * are committed and statistics refreshed before any timing starts. The printing part shares the
 * session and a print callback that are global to the process, so it resets both when done.
 */
#include "bench/purchasing/Kalkulacije.h"

#include "bench/ledger/Priprema.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "purchasing/kalkulacije/F_Ulazna_Kalkulacija.h"
#include "purchasing/kalkulacije/StampaKalkulacije.h"
#include "sales/stampa/StampaRacuna.h"
#include "ui/report/StranicaModel.h"

#include <QElapsedTimer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <vector>

namespace zorel::bench {
namespace {

// Binds by position, so the list must follow the order of the question marks in the prepared
// statement. Each value is first converted for the driver in use, and any driver other than
// PostgreSQL is handled as SQLite. A failed execution throws, which stops the data from being
// built halfway unnoticed.
void vezi(QSqlQuery& q, std::initializer_list<QVariant> v) {
    const auto m = q.driver()->dbmsType() == QSqlDriver::PostgreSQL ? Dijalekt::Motor::PostgreSQL
                                                                    : Dijalekt::Motor::SQLite;
    int k = 0;
    for (const QVariant& x : v) q.bindValue(k++, Dijalekt::zaVezivanje(m, x));
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
}

int lager(const QSqlDatabase& db, int rb, const char* naziv) {
    return Sql::skalar(db,
                       s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                         "Zlg_Prod_Cen, Zlg_Maloprodaja) VALUES (1, :r, :n, -1, -1, -1) "
                         "RETURNING Zlg_Id"),
                       {{s("r"), rb}, {s("n"), s(naziv)}})
        .toInt();
}

// Posted invoices of the location dated through the year, one item each; the first one's id.
int racuni(const QSqlDatabase& db, int zlg, int pl, int rob, int n, int godina, int odRbr) {
    // One transaction spans the whole loop, so n invoices cost one commit instead of n.
    Transakcija t(db);
    QSqlQuery z(db), st(db);
    z.prepare(
        s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
          "Zur_Datum_Knjizenja, Zur_Proknjizeno, Zur_PDV, Zur_Rbr_Kalk) VALUES (1, ?, ?, ?, "
          "'B', ?, ?, -1, -1, ?) RETURNING Zur_Id"));
    st.prepare(
        s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina, "
          "Sur_Nab_Cen, Sur_Neto_Cen, Sur_Prod_Cen) VALUES (?, ?, 4, 1, 3, 50, 50, 80)"));
    int prvi = 0;
    for (int i = 0; i < n; ++i) {
        // Integer division spreads the invoices evenly and keeps them inside the year: with n =
        // 20000 the last offset is 19999 * 364 / 20000 = 363 days. With n = 1 the only invoice
        // falls on January 1.
        const QDateTime d = QDate(godina, 1, 1).addDays(i * 364 / n).startOfDay();
        vezi(z, {pl, zlg, odRbr + i, d, d, i + 1});
        z.next();
        const int id = z.value(0).toInt();
        // Closes the RETURNING result before the statement is executed again; the id has to be
        // read before this.
        z.finish();
        if (i == 0) prvi = id;
        vezi(st, {id, rob});
    }
    t.Potvrdi();
    return prvi;
}

// The printout laid out to its last page, the median of seven.
double stampa(int zurId) {
    // The median keeps a slow first run, with cold caches, from deciding the result.
    std::vector<double> v;
    for (int k = 0; k < 7; ++k) {
        QElapsedTimer tm;
        tm.start();
        kalkulacijaUR::Maloprodajna(zurId);
        v.push_back(sekundi(tm));
    }
    return medijana(v);
}

}  // namespace

bool MeriKalkulacije(const QSqlDatabase& db, int pl) {
    const int godina = QDate::currentDate().year();
    const int rob = Sql::skalar(db, s("SELECT MIN(Rob_Id) FROM Roba")).toInt();
    bool ok = true;

    // A bookshop's location with 50,000 book rows (manual rows around the invoice's day).
    const int zlg = lager(db, 91, "Knjizara");
    const int zur = racuni(db, zlg, pl, rob, 1, godina, 900000);
    // A single generated invoice is dated January 1, when almost no book rows come before it.
    // Moving it to July 1 puts about half of the year's rows ahead of it, so a count up to that
    // day has real work to do.
    Sql::izvrsi(db,
                s("UPDATE Zu_Rac SET Zur_Datum = :d, Zur_Datum_Knjizenja = :d WHERE Zur_Id = "
                  ":z"),
                {{s("d"), QDate(godina, 7, 1).startOfDay()}, {s("z"), zur}});
    // A delivery of 60 titles.
    {
        Transakcija t(db);
        QSqlQuery q(db);
        q.prepare(
            s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina, "
              "Sur_Nab_Cen, Sur_Neto_Cen, Sur_Prod_Cen) SELECT ?, Rob_Id, 4, ?, 2, 40, 40, "
              "70 FROM Roba WHERE Rob_Id = (SELECT MIN(Rob_Id) FROM Roba) + ?"));
        // Starts at 1 because the invoice already has its first item; 59 more make 60, numbered 2
        // to 60. Each i is an offset from the lowest Rob_Id, and an offset with no matching row in
        // Roba inserts nothing and raises no error.
        for (int i = 1; i < 60; ++i) vezi(q, {zur, i + 1, i});
        t.Potvrdi();
    }
    {
        Transakcija t(db);
        // A commit that waits for its log, so the vacuum below may mark the book's pages visible
        // to all (it cannot while the inserting commit is not yet flushed).
        if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
            Sql::izvrsi(db, s("SET LOCAL synchronous_commit = on"));
        QSqlQuery q(db);
        q.prepare(
            s("INSERT INTO TK (Zlg_Id, Tk_Red_Br, Tk_Datum, Tk_Opis, Tk_Zaduzenje) VALUES "
              "(?, ?, ?, 'Rucni red', 10)"));
        // The day wraps after 365 rows, so row 365 is back on January 1 and the dates are
        // interleaved rather than inserted in order.
        for (int i = 0; i < velicina(50000, 100); ++i)
            vezi(q, {zlg, i + 1, QDate(godina, 1, 1).addDays(i % 365).startOfDay()});
        t.Potvrdi();
    }
    // The book settles as autovacuum leaves it after a bulk load: its pages marked visible to
    // all, so the count before the day is answered from the index alone.
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
        for (const char* a : {"VACUUM ANALYZE TK", "ANALYZE Zu_Rac", "ANALYZE Su_Rac"})
            Sql::izvrsi(db, s(a));
    else
        Sql::izvrsi(db, s("ANALYZE"));
    QString osnov;
    int linija = 0;
    // Receives the finished page model in place of the normal output. The count restarts on each
    // call, so after seven runs it holds the lines of one printout, not their sum.
    okvirStampe::postaviPredaju([&](std::shared_ptr<report::StranicaModel> m, bool) {
        linija = 0;
        for (int i = 0; i < m->brojStrana(); ++i)
            linija += int(m->stranica(i)->objekta(s("fldRED_BR")).size());
        osnov = m->stranica(0)->prva(s("txtOsnov"))->tekst;
    });
    sesija().strVrstaDelatnosti.clear();
    const double bez = stampa(zur);
    // This series must come second: osnov keeps the text of the last printout, and the check below
    // looks for the book number in it.
    sesija().strVrstaDelatnosti = s("KNJIZARA");
    const double sa = stampa(zur);
    sesija().strVrstaDelatnosti.clear();
    // The callback holds references to local variables, so it is removed before they go out of
    // scope.
    okvirStampe::postaviPredaju({});
    std::printf(
        "  maloprodajna kalkulacija (%d stavki), knjiga 50000 redova: sa TK brojem %.4f s, "
        "bez %.4f s: odnos %.2f (cilj <= 2)\n",
        linija, sa, bez, bez > 0 ? sa / bez : 0.0);
    // Without the number in the text both series would have printed the same thing, and their
    // ratio would mean nothing.
    if (!osnov.contains(s("TK broj: "))) {
        std::printf("  nema TK broja: %s\n", qPrintable(osnov));
        ok = false;
    }

    // The browser over a year of 20,000 calculations.
    const int zlg2 = lager(db, 92, "Prodavnica 2");
    racuni(db, zlg2, pl, rob, velicina(20000, 50), godina, 1000000);
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
        for (const char* a : {"ANALYZE Zu_Rac", "ANALYZE Su_Rac"}) Sql::izvrsi(db, s(a));
    else
        Sql::izvrsi(db, s("ANALYZE"));
    // Sale prices include tax, so the tax is taken out of them. For 3 pieces bought at 50 and sold
    // at 80, a rate of 20 would give purchase value 150, sale value 240, tax 240 * 20 / 120 = 40
    // and margin 200 - 150 = 50. A missing rate counts as 0.
    const QString sirov = s(
        "SELECT z.Zur_Id, COALESCE(z.Zur_Rbr_Kalk, 0) AS Red_Br, 'UR br. ' || CAST(z.Zur_Red_Br "
        "AS VARCHAR(12)) AS Osnov, z.Zur_Datum_Knjizenja AS Datum, l.Zlg_Naziv AS Lager, "
        "SUM(s.Sur_Kolicina * s.Sur_Neto_Cen) AS Nabavna_Vrednost, SUM(s.Sur_Kolicina * "
        "s.Sur_Prod_Cen * 100 / (100 + COALESCE(p.Por_Stopa, 0)) - s.Sur_Kolicina * "
        "s.Sur_Neto_Cen) AS RuC, SUM(s.Sur_Kolicina * s.Sur_Prod_Cen * COALESCE(p.Por_Stopa, 0) "
        "/ (100 + COALESCE(p.Por_Stopa, 0))) AS Porez, SUM(s.Sur_Kolicina * s.Sur_Prod_Cen) AS "
        "Prodajna_Vrednost FROM Zu_Rac z JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id LEFT JOIN Su_Rac s "
        "ON s.Zur_Id = z.Zur_Id LEFT JOIN Porezi p ON p.Por_Id = s.Por_Id WHERE z.Zlg_Id = :z AND "
        "z.Zur_Datum_Knjizenja >= :od AND z.Zur_Datum_Knjizenja < :do GROUP BY z.Zur_Id, "
        "z.Zur_Rbr_Kalk, z.Zur_Red_Br, z.Zur_Datum_Knjizenja, l.Zlg_Naziv ORDER BY 2");
    std::vector<double> pregled, raw;
    int redova = 0, sirovih = 0;
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer tm;
        {
            // The form lives in its own block, with the timer started after its setup and
            // restarted after its destruction, so only the loading is measured.
            F_Ulazna_Kalkulacija f;
            f.lngZlgId = zlg2;
            f.lngGodina = godina;
            f.strZlg = s("Prodavnica 2");
            tm.start();
            f.Ucitaj();
            pregled.push_back(sekundi(tm));
            redova = f.brojRedova();
        }
        tm.restart();
        // The upper bound is January 1 of the next year and is exclusive, which takes in all of
        // December 31.
        sirovih = sirovUpit(db, sirov,
                            {{s("z"), zlg2},
                             {s("od"), QDate(godina, 1, 1).startOfDay()},
                             {s("do"), QDate(godina + 1, 1, 1).startOfDay()}});
        raw.push_back(sekundi(tm));
    }
    std::printf(
        "  pregled kalkulacija, %d kalkulacija: %.4f s, sirovo %.4f s: odnos %.2f (cilj "
        "<= 2)\n",
        redova, medijana(pregled), medijana(raw), medijana(pregled) / medijana(raw));
    // Different row counts mean the two sides did not do the same work.
    if (redova != sirovih) {
        std::printf("  razlicit broj redova: %d i %d\n", redova, sirovih);
        ok = false;
    }
    // Only the missing book number and unequal row counts make this false; a ratio above its
    // printed target does not.
    return ok;
}

}  // namespace zorel::bench
