/*
 * Times the loading of the order list form against a raw query of the same year and compares their
 * row counts. The generated orders cover ten years, of which the raw query takes the current one,
 * so both sides have to pick a tenth of the table. The form is given no period here: the
 * comparison holds as long as the one it opens with covers the same orders. Five rounds alternate
 * the two sides, and the medians go into the printed ratio, which does not affect the result.
 */
#include "bench/purchasing/Porudzbenice.h"

#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "purchasing/porudzbenice/F_Porudzbenica_Lista.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <vector>

namespace zorel::bench {
namespace {

constexpr int kGodinaPorudzbenica = 10;
const int kPoGodini = velicina(5000, 20);

// Each value is converted for the engine and bound at its position; the caller reads a RETURNING
// row from the same query afterwards.
void upisiPorudzbenicu(QSqlQuery& q, std::initializer_list<QVariant> v) {
    const auto m = q.driver()->dbmsType() == QSqlDriver::PostgreSQL ? Dijalekt::Motor::PostgreSQL
                                                                    : Dijalekt::Motor::SQLite;
    int k = 0;
    for (const QVariant& x : v) q.bindValue(k++, Dijalekt::zaVezivanje(m, x));
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
}

// Ten years of orders of one supplier, each with two items at a price with cents.
void generisi(const QSqlDatabase& db, int godina) {
    Transakcija t(db);
    const int pl = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES "
                                     "('POR', 'Dobavljac') RETURNING Pl_Id"))
                       .toInt();
    const int rob = Sql::skalar(db, s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                                      "Rob_NAZIV) VALUES (1, 13, 4, 'POR1', 'R') RETURNING Rob_Id"))
                        .toInt();
    QSqlQuery z(db), st(db);
    z.prepare(
        s("INSERT INTO Zu_Por (Kom_Id, Pl_Id, Zupor_Red_Br, Zupor_Br_Dok, Zupor_Datum) "
          "VALUES (1, ?, ?, ?, ?) RETURNING Zupor_Id"));
    // The value is stored rounded: 2.5 * 99.99 = 249.975 becomes 249.98, so an order of two items
    // is worth 499.96.
    st.prepare(
        s("INSERT INTO Su_Por (Zupor_Id, Rob_Id, Supor_Red_Br, Supor_Kolicina, Supor_Cena, "
          "Supor_Vrednost) VALUES (?, ?, ?, 2.5, 99.99, 249.98)"));
    // Covers godina and the nine years before it. Order numbers start again at 1 in each year, and
    // the two-digit year in the document number tells them apart: order 7 of 2026 is "007/26".
    for (int g = godina - kGodinaPorudzbenica + 1; g <= godina; ++g)
        for (int i = 1; i <= kPoGodini; ++i) {
            upisiPorudzbenicu(z, {pl, i, s("%1/%2").arg(i, 3, 10, QLatin1Char('0')).arg(g % 100),
                                  QDate(g, 1, 1).addDays(i % 365).startOfDay()});
            if (!z.next()) throw Greska(s("Bench"), s("Porudzbenica nije upisana"));
            const int id = z.value(0).toInt();
            z.finish();
            for (int r = 1; r <= 2; ++r) upisiPorudzbenicu(st, {id, rob, r});
        }
    t.Potvrdi();
}

// The raw side: the period's orders with the supplier and the sum of their items' values.
const char* const kSirovePorudzbenice =
    "SELECT z.Zupor_Id, z.Zlg_Id, z.Pl_Id, z.Zupor_Red_Br, z.Zupor_Br_Dok, pl.Pl_Naziv, "
    "pl.Pl_Adresa, z.Zupor_Datum, v.Vrednost, z.Zupor_Potvrdjeno_1, z.Zupor_Potvrdjeno_2, "
    "z.Zupor_Zatvorena FROM Zu_Por z LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id LEFT JOIN "
    "(SELECT Zupor_Id, SUM(Supor_Vrednost) AS Vrednost FROM Su_Por GROUP BY Zupor_Id) v ON "
    "v.Zupor_Id = z.Zupor_Id WHERE z.Kom_Id = :k AND z.Zupor_Datum >= :od AND z.Zupor_Datum <= "
    ":do ORDER BY z.Zupor_Red_Br, z.Zupor_Id";

}  // namespace

bool MeriPorudzbenice(const QSqlDatabase& db) {
    const int godina = Sat::danas().year();
    generisi(db, godina);
    // Refreshes the planner's statistics after the bulk insert, so both sides are planned for the
    // new table sizes.
    Sql::izvrsi(db, Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL ? s("ANALYZE Zu_Por")
                                                                       : s("ANALYZE"));
    std::vector<double> lista, sirovo;
    int redova = 0, sirovih = 0;
    double zbir = 0;
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer tm;
        {
            // The form is built before the timer starts and destroyed at the end of this block,
            // before the restart, so neither step is counted on either side.
            F_Porudzbenica_Lista f;
            tm.start();
            f.Ucitaj();
            lista.push_back(sekundi(tm));
            redova = f.brojRedova();
        }
        tm.restart();
        // The 8 must stay in step with the select list: counted from 0, that column is Vrednost,
        // the sum of the order's items. An order without items stays in the result through the
        // LEFT JOIN, with a null sum.
        sirovih = sirovUpit(db, s(kSirovePorudzbenice),
                            {{s("k"), 1},
                             {s("od"), QDate(godina, 1, 1).startOfDay()},
                             {s("do"), QDate(godina, 12, 31).endOfDay()}},
                            8, &zbir);
        sirovo.push_back(sekundi(tm));
    }
    std::printf(
        "  registar porudzbenica, %d od %d (vrednost %.2f): %.4f s, sirovo %.4f s: odnos %.2f "
        "(cilj <= 2)\n",
        redova, kGodinaPorudzbenica * kPoGodini, zbir, medijana(lista), medijana(sirovo),
        medijana(lista) / medijana(sirovo));
    if (redova != sirovih) std::printf("  razlicit broj redova: %d i %d\n", redova, sirovih);
    return redova == sirovih;
}

}  // namespace zorel::bench
