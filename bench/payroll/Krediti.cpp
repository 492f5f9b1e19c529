// The firm's loans: 2,000 loans (half in dinars, half in euros) of 60 instalments each, every
// third instalment and every loan with a payment link through a statement at 117.5. The unpaid
// instalments' list of the interest calculation's chooser (clsRata.IzlistajNeplacene from 1950
// to today) against the raw query grouping the links per instalment, and the loan register's
// list with its paid sums (clsKrediti.Izlistaj) against the raw query grouping the links per
// loan. The median of three runs (goal: within 2 times). Served by IX_Rate_Kre (a loan's
// instalments), IX_Uplate_Rata and IX_Uplate_Kre (their links) and IX_Krediti_Kom.
#include "bench/payroll/Krediti.h"

#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "payroll/clsRata.h"
#include "payroll/kreditiplan/clsKrediti.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zorel::bench {
namespace {

// Fills in loans, instalments and payments, then times two program lists, the unpaid instalments
// and the loan register, each against one raw query. In every round each program list is followed
// at once by its raw counterpart, and the record counts of the last round are checked before
// anything is printed. The two sizes drive the fill, the expected counts and the printed text, so
// opcijaKredita must run before meriKredite.
int gKredita = velicina(2000, 20), gRata = velicina(60, 6);
constexpr int kKrugovaKredita = 3;

// The links per instalment, in dinars and in the currency through the statement's rate.
const char* const kSirovoNeplacene =
    "SELECT r.Rata_Id, r.Rata_Red_Br, r.Rata_Datum, CASE WHEN UPPER(v.Val_Naziv) = 'DINAR' THEN "
    "r.Rata_Iznos ELSE r.Rata_Iznos_U_Devizi END AS Iznos, CASE WHEN UPPER(v.Val_Naziv) = "
    "'DINAR' THEN p.Din ELSE p.Dev END AS Placeno, k.Kre_Red_Br, k.Kre_Datum, k.Kre_Partija, "
    "v.Val_Oznaka, k.Pl_Id_Korisnik, k.Fl_Id_Korisnik, pk.Pl_Naziv, kr.Pl_Naziv FROM Rate r "
    "JOIN Krediti k ON k.Kre_Id = r.Kre_Id LEFT JOIN Valute v ON v.Val_Id = k.Val_Id LEFT JOIN "
    "(SELECT u.Rata_Id, SUM(u.Upl_Potrazuje) AS Din, SUM(u.Upl_Potrazuje / zi.Ziz_Kurs) AS Dev "
    "FROM Uplate u JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id JOIN Zag_Izv zi ON zi.Ziz_Id = "
    "si.Ziz_Id WHERE u.Rata_Id IS NOT NULL GROUP BY u.Rata_Id) p ON p.Rata_Id = r.Rata_Id LEFT "
    "JOIN Pravna_Lica pk ON pk.Pl_Id = k.Pl_Id_Korisnik LEFT JOIN Pravna_Lica kr ON kr.Pl_Id = "
    "k.Pl_Id_Kreditor WHERE k.Kom_Id = :KomId AND r.Rata_Datum >= :Od AND r.Rata_Datum < :Do "
    "AND COALESCE(CASE WHEN UPPER(v.Val_Naziv) = 'DINAR' THEN p.Din ELSE p.Dev END, 0) < CASE "
    "WHEN UPPER(v.Val_Naziv) = 'DINAR' THEN r.Rata_Iznos ELSE r.Rata_Iznos_U_Devizi END - 0.005 "
    "ORDER BY k.Kre_Red_Br, r.Rata_Datum, r.Rata_Red_Br, r.Rata_Id";

// The links per loan: to the loan, and to its instalments.
const char* const kSirovoKrediti =
    "SELECT k.Kre_Id, k.Vkr_Id, k.Pl_Id_Kreditor, k.Pl_Id_Korisnik, k.Fl_Id_Korisnik, "
    "k.Kre_Red_Br, k.Kre_Datum, k.Kre_Partija, kr.Pl_Naziv, pk.Pl_Naziv, f.FL_PREZIME, "
    "k.Kre_Vrednost, COALESCE(a.Din, 0) + COALESCE(b.Din, 0), COALESCE(a.Dev, 0) + "
    "COALESCE(b.Dev, 0), v.Val_Oznaka, k.Kre_Kurs, k.Kre_Proknjizeno_Fin FROM Krediti k LEFT "
    "JOIN Valute v ON v.Val_Id = k.Val_Id LEFT JOIN Pravna_Lica kr ON kr.Pl_Id = "
    "k.Pl_Id_Kreditor LEFT JOIN Pravna_Lica pk ON pk.Pl_Id = k.Pl_Id_Korisnik LEFT JOIN "
    "Fizicka_Lica f ON f.Fl_Id = k.Fl_Id_Korisnik LEFT JOIN (SELECT u.Kre_Id, "
    "SUM(u.Upl_Potrazuje) AS Din, SUM(u.Upl_Potrazuje / zi.Ziz_Kurs) AS Dev FROM Uplate u JOIN "
    "Stv_Izv si ON si.Siz_Id = u.Siz_Id JOIN Zag_Izv zi ON zi.Ziz_Id = si.Ziz_Id WHERE u.Kre_Id "
    "IS NOT NULL GROUP BY u.Kre_Id) a ON a.Kre_Id = k.Kre_Id LEFT JOIN (SELECT r.Kre_Id, "
    "SUM(u.Upl_Potrazuje) AS Din, SUM(u.Upl_Potrazuje / zi.Ziz_Kurs) AS Dev FROM Rate r JOIN "
    "Uplate u ON u.Rata_Id = r.Rata_Id JOIN Stv_Izv si ON si.Siz_Id = u.Siz_Id JOIN Zag_Izv zi "
    "ON zi.Ziz_Id = si.Ziz_Id WHERE r.Kre_Id IS NOT NULL GROUP BY r.Kre_Id) b ON b.Kre_Id = "
    "k.Kre_Id WHERE k.Kom_Id = :KomId ORDER BY k.Kre_Red_Br, k.Kre_Id";

// Loans with an even index are in dinars and the others in euros, so the two halves differ by at
// most one loan. The payments come last, as they take their keys from the instalments and loans
// already inserted.
void napuniKredite(const QSqlDatabase& db) {
    Transakcija t(db);
    const int banka =
        Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') RETURNING Pl_Id"))
            .toInt();
    const int korisnik =
        Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Korisnik') RETURNING Pl_Id"))
            .toInt();
    // Looked up by the same name test that the raw queries use to choose between dinar and
    // currency amounts. A row found in another way could send the dinar loans down the currency
    // branch.
    const int dinar =
        Sql::skalar(db, s("SELECT Val_Id FROM Valute WHERE UPPER(Val_Naziv) = 'DINAR'")).toInt();
    const int evro =
        Sql::skalar(db, s("SELECT Val_Id FROM Valute WHERE Val_Oznaka = 'EUR'")).toInt();
    const int vrsta = Sql::skalar(db, s("SELECT MIN(Vkr_Id) FROM Vrste_Kredita")).toInt();
    // A month's end as the start: the due dates are counted from here and cut to the month's
    // length, so the first is 29 February 2020 and the second 31 March. With 60 instalments the
    // last is due on 31 January 2025; the expected count needs all of them due by today.
    const QDate pocetak(2020, 1, 31);
    for (int i = 0; i < gKredita; ++i) {
        const bool din = i % 2 == 0;
        // Both kinds are worth the same: 11750 * 3.333 = 39162.75 dinars, and 333.30 euros at
        // 117.5 give 39162.75 too. A dinar loan has the rate 1 and no currency value.
        const int kre =
            Sql::skalar(db,
                        s("INSERT INTO Krediti (Kom_Id, Vkr_Id, Pl_Id_Kreditor, Pl_Id_Korisnik, "
                          "Val_Id, Kre_Red_Br, Kre_Datum, Kre_Partija, Kre_Vrednost, Kre_Kurs, "
                          "Kre_Vrednost_U_Devizi) VALUES (1, :v, :b, :k, :val, :r, :d, :p, :i, "
                          ":kurs, :dev) RETURNING Kre_Id"),
                        {{s("v"), vrsta},
                         {s("b"), banka},
                         {s("k"), korisnik},
                         {s("val"), din ? dinar : evro},
                         {s("r"), i + 1},
                         {s("d"), pocetak.startOfDay()},
                         {s("p"), s("P-%1").arg(i + 1)},
                         {s("i"), 11750.00 * 3.333},
                         {s("kurs"), din ? 1.0 : 117.5},
                         {s("dev"), din ? 0.0 : 100.00 * 3.333}})
                .toInt();
        // The amount goes only into the column of the loan's currency; the other stays 0. A
        // payment of 99.99 dinars covers either kind: 99.99 / 117.5 is about 0.851, above the 0.85
        // due, so the instalment counts as paid.
        for (int n = 1; n <= gRata; ++n)
            Sql::izvrsi(db,
                        s("INSERT INTO Rate (Kre_Id, Rata_Red_Br, Rata_Datum, Rata_Iznos, "
                          "Rata_Iznos_U_Devizi) VALUES (:k, :n, :d, :i, :dev)"),
                        {{s("k"), kre},
                         {s("n"), n},
                         {s("d"), pocetak.addMonths(n).startOfDay()},
                         {s("i"), din ? 99.99 : 0.0},
                         {s("dev"), din ? 0.0 : 0.85}});
    }
    // The payments below all hang on this one statement through its single item, and the raw
    // queries divide by its rate to get the currency amount. The rate must therefore not be 0.
    const int ziz = Sql::skalar(db,
                                s("INSERT INTO Zag_Izv (Kom_Id, Ziz_Red_Br, Ziz_Datum, Ziz_Kurs) "
                                  "VALUES (1, 1, :d, 117.5) RETURNING Ziz_Id"),
                                {{s("d"), pocetak.startOfDay()}})
                        .toInt();
    const int siz = Sql::skalar(db,
                                s("INSERT INTO Stv_Izv (Ziz_Id, Siz_Red_Br, Siz_Potrazuje) VALUES "
                                  "(:z, 1, 0) RETURNING Siz_Id"),
                                {{s("z"), ziz}})
                        .toInt();
    // Pays instalments 3, 6, 9 and so on in full, which is 20 of 60. The rest have no link at all,
    // so their paid sum is null and the raw query reads it as 0.
    Sql::izvrsi(db,
                s("INSERT INTO Uplate (Siz_Id, Rata_Id, Upl_Potrazuje) SELECT :s, Rata_Id, 99.99 "
                  "FROM Rate WHERE Rata_Red_Br % 3 = 0"),
                {{s("s"), siz}});
    // Tied to the loan and to no instalment, so it does not touch the unpaid list but adds to the
    // register's sum. With 60 instalments a loan shows 20 * 99.99 + 33.33 = 2033.13 dinars paid.
    Sql::izvrsi(db,
                s("INSERT INTO Uplate (Siz_Id, Kre_Id, Upl_Potrazuje) SELECT :s, Kre_Id, 33.33 "
                  "FROM Krediti"),
                {{s("s"), siz}});
    t.Potvrdi();
}

}  // namespace

bool meriKredite(const Motor& m) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "krediti");
    sesija().lngKomId = 1;
    napuniKredite(db);
    analiziraj(db);
    const QDateTime od(QDate(1950, 1, 1), QTime(0, 0));
    // Taken once before the rounds, so a run over midnight keeps the same period in each of them.
    const QDateTime danas = QDateTime::currentDateTime();
    std::vector<double> neplacene, neplaceneSirovo, krediti, kreditiSirovo;
    int redova = 0, redovaSirovo = 0, kredita = 0, kreditaSirovo = 0;
    for (int k = 0; k < kKrugovaKredita; ++k) {
        QElapsedTimer tm;
        tm.start();
        clsRata r;
        r.IzlistajNeplacene(od, danas.date().startOfDay());
        // The count is read before the time is taken, so its cost, too, belongs to the program's
        // figure.
        redova = r.rsLista.RecordCount();
        neplacene.push_back(sekundi(tm));
        tm.restart();
        // The upper bound is tomorrow's midnight and exclusive, so an instalment due today is
        // still in the list. The query lists an instalment when its paid sum is more than 0.005
        // short, which keeps rounding in the division from making a paid one look open.
        redovaSirovo = sirovUpit(
            db, QLatin1String(kSirovoNeplacene),
            {{s("KomId"), 1}, {s("Od"), od}, {s("Do"), danas.date().addDays(1).startOfDay()}});
        neplaceneSirovo.push_back(sekundi(tm));
        tm.restart();
        clsKrediti kr;
        kr.Izlistaj();
        kredita = kr.rsLista.RecordCount();
        krediti.push_back(sekundi(tm));
        tm.restart();
        // The query sums the loan's own payments and those of its instalments in two separate
        // groupings before joining them. Joined directly, each loan payment would be repeated for
        // every paid instalment and the sums would grow.
        kreditaSirovo = sirovUpit(db, QLatin1String(kSirovoKrediti), {{s("KomId"), 1}});
        kreditiSirovo.push_back(sekundi(tm));
    }
    zatvoriGlavnu(db);
    // Every instalment but each third (paid in full by its link) is unpaid.
    const int ocekivano = gKredita * (gRata - gRata / 3);
    // The division is whole: 60 instalments leave 60 - 20 = 40 open, so 2,000 loans give 80,000
    // rows, and 7 instalments leave 7 - 2 = 5. Program and raw must both reach these figures, as a
    // ratio between different result sets would mean nothing.
    if (redova != ocekivano || redovaSirovo != ocekivano || kredita != gKredita ||
        kreditaSirovo != gKredita || poruke.broj) {
        std::fprintf(stderr, "%s: krediti: %d / %d / %d neplacenih, %d / %d kredita, %d poruka\n",
                     m.ime, redova, redovaSirovo, ocekivano, kredita, kreditaSirovo, poruke.broj);
        return false;
    }
    // Reached only after the counts agree. a and b are the unpaid list's medians, c and d the
    // register's, and each ratio is program over raw.
    const double a = medijana(neplacene), b = medijana(neplaceneSirovo), c = medijana(krediti),
                 d = medijana(kreditiSirovo);
    std::printf(
        "%s: neplacene rate (%d kredita x %d rata): %.4f s, sirovo %.4f s, odnos %.2f "
        "(cilj <= 2)\n",
        m.ime, gKredita, gRata, a, b, a / b);
    std::printf(
        "%s: registar kredita sa uplatama (%d): %.4f s, sirovo %.4f s, odnos %.2f (cilj "
        "<= 2)\n",
        m.ime, gKredita, c, d, c / d);
    return true;
}

// Takes one option a call. The compared length includes the equals sign, so the number starts
// right after it; a value below 1 or text that is no number becomes 1.
bool opcijaKredita(const char* arg) {
    if (std::strncmp(arg, "--kredita=", 10) == 0)
        gKredita = std::max(1, std::atoi(arg + 10));
    else if (std::strncmp(arg, "--rata=", 7) == 0)
        gRata = std::max(1, std::atoi(arg + 7));
    else
        return false;
    return true;
}

}  // namespace zorel::bench
