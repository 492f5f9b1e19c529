/*
 * Loads five years of pre-invoices, then times the book's list of them against one hand-written
 * query and prints the ratio of the two medians. The rows are committed and analysed first, so
 * both sides read the same settled data. Five rounds alternate the sides. The result depends on
 * equal row counts alone; the time ratio is printed but does not decide it.
 */
#include "bench/purchasing/Predracuni.h"

#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "purchasing/predracuni/KnjigaPredracuna.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <vector>

namespace zorel::bench {
namespace {

constexpr int kGodinaPredracuna = 5;
const int kPredracunaPoGodini = velicina(20000, 50);

// Binds by position, so the values must follow the order of the question marks. A RETURNING row is
// left open for the caller to read, and a failed statement throws with the driver's text.
void upisiPredracun(QSqlQuery& q, std::initializer_list<QVariant> v) {
    const auto m = q.driver()->dbmsType() == QSqlDriver::PostgreSQL ? Dijalekt::Motor::PostgreSQL
                                                                    : Dijalekt::Motor::SQLite;
    int k = 0;
    for (const QVariant& x : v) q.bindValue(k++, Dijalekt::zaVezivanje(m, x));
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
}

// Five years of pre-invoices of one supplier at 333.27 each, paid 100.01 by a link and
// covered by an entry of 200.5.
void generisiPredracune(const QSqlDatabase& db, int godina) {
    Transakcija t(db);
    const int pl = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                                     "('UPR', 'Dobavljac') RETURNING Pl_Id"))
                       .toInt();
    QSqlQuery z(db), u(db), r(db);
    z.prepare(
        s("INSERT INTO Zu_Pred (Kom_Id, Pl_Id, Zupr_Red_Br, Zupr_Br_Dok, Zupr_Datum, "
          "Zupr_Vrednost) VALUES (1, ?, ?, ?, ?, 333.27) RETURNING Zupr_Id"));
    u.prepare(s("INSERT INTO Uplate (Zupr_Id, Upl_Duguje) VALUES (?, 100.01)"));
    r.prepare(
        s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zupr_Id, Zur_Red_Br, Zur_Br_Dok, Zur_Datum, "
          "Zur_Vrednost) VALUES (1, ?, ?, ?, 'R', ?, 200.5)"));
    // The current year is the last of the five: for 2026 the loop runs from 2022 to 2026.
    for (int g = godina - kGodinaPredracuna + 1; g <= godina; ++g)
        for (int i = 1; i <= kPredracunaPoGodini; ++i) {
            // The remainder keeps each date inside year g: i = 1 gives 2 January, i = 364 a day at
            // the end of December, and i = 365 comes round to 1 January.
            const QDateTime dan = QDate(g, 1, 1).addDays(i % 365).startOfDay();
            upisiPredracun(z, {pl, i, s("%1/%2").arg(i).arg(g % 100), dan});
            if (!z.next()) throw Greska(s("Bench"), s("Predracun nije upisan"));
            const int id = z.value(0).toInt();
            // Releases the RETURNING row before the same prepared statement runs for the next
            // pre-invoice.
            z.finish();
            upisiPredracun(u, {id});
            upisiPredracun(r, {pl, id, i, dan});
        }
    t.Potvrdi();
}

// The raw side: this year's domestic pre-invoices with what is paid and covered.
const char* const kSiroviPredracuni =
    "SELECT p.Zupr_Id, p.Zupr_Red_Br, p.Zupr_Br_Dok, pl.Pl_Naziv, p.Zupr_Datum, "
    "p.Zupr_Datum_Prijema, p.Zupr_Valuta, p.Zupr_Vrednost, r.Pokriveno, u.Placeno, "
    "p.Zupr_Storno, p.Pl_Id FROM Zu_Pred p JOIN Pravna_Lica pl ON pl.Pl_Id = p.Pl_Id LEFT JOIN "
    "Mesta m ON m.Mes_Id = pl.Mes_Id LEFT JOIN Drzave d ON d.Drz_Id = m.Drz_Id LEFT JOIN (SELECT "
    "Zupr_Id, SUM(Upl_Duguje) AS Placeno FROM Uplate GROUP BY Zupr_Id) u ON u.Zupr_Id = "
    "p.Zupr_Id LEFT JOIN (SELECT Zupr_Id, SUM(Zur_Vrednost) AS Pokriveno FROM Zu_Rac GROUP BY "
    "Zupr_Id) r ON r.Zupr_Id = p.Zupr_Id WHERE p.Kom_Id = :k AND p.Zupr_Datum >= :od AND "
    "p.Zupr_Datum < :do AND COALESCE(d.Drz_Maticna, 1) = 1 ORDER BY p.Zupr_Datum, p.Zupr_Red_Br";

}  // namespace

bool MeriPredracune(const QSqlDatabase& db) {
    const int godina = Sat::danas().year();
    generisiPredracune(db, godina);
    // Gives the planner statistics for the rows just loaded, before either side is timed.
    Sql::izvrsi(db, s("ANALYZE"));
    std::vector<double> knjiga, sirovo;
    int redova = 0, sirovih = 0;
    double zbir = 0;
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer tm;
        tm.start();
        redova = knjigaPredracuna::Lista(SelekcijaPredracuna::Pocetna()).RecordCount();
        knjiga.push_back(sekundi(tm));
        tm.restart();
        // The dates form a half-open range, so all of 31 December counts and next 1 January does
        // not. Column 7, counted from zero, is Zupr_Vrednost, the value behind the printed sum.
        sirovih = sirovUpit(db, s(kSiroviPredracuni),
                            {{s("k"), 1},
                             {s("od"), QDate(godina, 1, 1).startOfDay()},
                             {s("do"), QDate(godina + 1, 1, 1).startOfDay()}},
                            7, &zbir);
        sirovo.push_back(sekundi(tm));
    }
    std::printf(
        "  knjiga predracuna, %d od %d (vrednost %.2f): %.4f s, sirovo %.4f s: odnos %.2f "
        "(cilj <= 2)\n",
        redova, kGodinaPredracuna * kPredracunaPoGodini, zbir, medijana(knjiga), medijana(sirovo),
        medijana(knjiga) / medijana(sirovo));
    if (redova != sirovih) std::printf("  razlicit broj redova: %d i %d\n", redova, sirovih);
    return redova == sirovih;
}

}  // namespace zorel::bench
