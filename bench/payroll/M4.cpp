// The M-4 load of 2,000 employments over twelve posted monthly runs, each salary with the rows
// the statement reads (base, employer's pension, net, the month's full hours, beneficial
// service): the procedure s_Obracuni_Plata_M4 through clsObracunPlata_BUS::IzlistajM4 and the
// register's rows built from it (payroll::NapraviListuM4), against the employments and the same
// sums read raw in one grouped query. The median of three runs (goal: within 2 times).
#include "bench/payroll/M4.h"

#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/plate/M4Lista.h"

#include <cstdio>

namespace zorel::bench {
namespace {

// Builds a year of posted payroll runs and times the program's M-4 list, procedure and row
// building together, against two raw queries read one after the other. The program's rows, the raw
// employments, the raw sums and the months of service in the first row must all fit the sizes set
// here. Any other result returns false and prints no times.
const int gRadnikaM4 = velicina(2000, 30);
constexpr int kMeseciM4 = 12, kKrugovaM4 = 3;

// The fill does not set Rad_Osnivac, so the match with gRadnikaM4 rests on the column's default
// being 0.
const char* const kSirovoRadniciM4 =
    "SELECT r.Rad_Id, f.Fl_JMBG, f.FL_PREZIME, f.FL_IME, r.Rad_Od FROM Radi r LEFT JOIN "
    "Fizicka_Lica f ON f.Fl_Id = r.Fl_Id WHERE r.Kom_Id = 1 AND r.Rad_Osnivac = 0";
// Gives one row for each employment, month and element. Unposted salaries and months outside the
// half-open period are left out, as are elements not in the list; the fill uses the same five
// names, and the two lists must stay alike for the count to hold.
const char* const kSirovoSumeM4 =
    "SELECT p.Rad_Id, o.Op_Mesec, sh.Sop_Element, SUM(sp.Splt_Casova), SUM(sp.Splt_Dinara) "
    "FROM Plate p JOIN Obracuni_Plata o ON o.Op_Id = p.Op_Id JOIN Stavke_Plata sp ON "
    "sp.Plt_Id = p.Plt_Id JOIN Shema_Obracuna_Plata sh ON sh.Sop_Id = sp.Sop_Id WHERE "
    "o.Kom_Id = 1 AND o.Op_Mesec >= :od AND o.Op_Mesec < :do AND p.Plt_Proknjizeno <> 0 AND "
    "sh.Sop_Element IN ('OSNOVICA_DOPRINOSI', 'UKUPNA_NETO_ZARADA', 'POSLODAVAC_PIO', "
    "'UKUPNI_CASOVI', 'BENEFICIRAN_RADNI_STAZ') GROUP BY p.Rad_Id, o.Op_Mesec, sh.Sop_Element";

// Employments come first, because each month's statement makes a salary for every one of them
// found in the firm.
void napuniM4(const QSqlDatabase& db) {
    Transakcija t(db);
    for (int r = 0; r < gRadnikaM4; ++r) {
        // The number is padded to 13 digits: for r = 0 it becomes 0101990710000. Adding r keeps
        // each person's JMBG different.
        const int fl = Sql::skalar(db,
                                   s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_JMBG) "
                                     "VALUES (:p, 'Ana', :j) RETURNING Fl_Id"),
                                   {{s("p"), s("Radnik %1").arg(r)},
                                    {s("j"), s("%1").arg(101990710000LL + r, 13, 10, QChar(u'0'))}})
                           .toInt();
        // Employed since 2020, well before the measured year, so no month of 2025 is cut short by
        // the start of work.
        Sql::izvrsi(db,
                    s("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Red_Br, Rad_Od) VALUES (1, :f, :r, "
                      ":od)"),
                    {{s("f"), fl}, {s("r"), r + 1}, {s("od"), QDate(2020, 1, 1).startOfDay()}});
    }
    for (int m = 0; m < kMeseciM4; ++m) {
        const QDateTime mesec = QDate(2025, m + 1, 1).startOfDay();
        const int op = Sql::skalar(db,
                                   s("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, "
                                     "Op_Mesec, Op_Datum) VALUES (1, 1, :r, :m, :m) RETURNING "
                                     "Op_Id"),
                                   {{s("r"), m + 1}, {s("m"), mesec}})
                           .toInt();
        // The salaries are inserted as posted: -1 passes the raw query's test for a value other
        // than 0, while 0 would leave them out of its sums.
        Sql::izvrsi(db,
                    s("INSERT INTO Plate (Op_Id, Rad_Id, Plt_Proknjizeno) SELECT :o, Rad_Id, -1 "
                      "FROM Radi WHERE Kom_Id = 1"),
                    {{s("o"), op}});
        // Each of the five elements gets the month's full hours, 8 a working day, which the check
        // for 12 months of service relies on. The amount is 3.333 * 99.99 = 333.26667 plus a cent
        // for each month after January, so December has 333.37667 and the months can be told
        // apart.
        Sql::izvrsi(db,
                    s("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Casova, Splt_Dinara) "
                      "SELECT p.Plt_Id, sh.Sop_Id, :h, 3.333 * 99.99 + :c FROM Plate p "
                      "CROSS JOIN Shema_Obracuna_Plata sh WHERE p.Op_Id = :o AND sh.Sop_Element "
                      "IN ('OSNOVICA_DOPRINOSI', 'UKUPNA_NETO_ZARADA', 'POSLODAVAC_PIO', "
                      "'UKUPNI_CASOVI', 'BENEFICIRAN_RADNI_STAZ')"),
                    {{s("h"), 8 * payroll::RadniDaniMeseca(2025, m + 1)},
                     {s("c"), 0.01 * m},
                     {s("o"), op}});
    }
    t.Potvrdi();
}

}  // namespace

bool meriM4(const Motor& m) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "m4");
    sesija().lngKomId = 1;
    napuniM4(db);
    analiziraj(db);
    const QDateTime od = QDate(2025, 1, 1).startOfDay(), doGodine = QDate(2026, 1, 1).startOfDay();
    std::vector<double> program, sirovo;
    int redova = 0, radnikaSirovo = 0, sumaSirovo = 0, meseci = 0;
    for (int k = 0; k < kKrugovaM4; ++k) {
        QElapsedTimer tm;
        tm.start();
        clsObracunPlata_BUS op;
        // Loading and building are timed as one, since NapraviListuM4 makes the register's rows
        // from the list loaded here.
        op.IzlistajM4(2025, false);
        RecordSet rs = payroll::NapraviListuM4(op.rsLista, 2025);
        redova = rs.RecordCount();
        rs.MoveFirst();
        // Only the first row's months are looked at, and an empty list gives 0, which fails the
        // check.
        meseci = redova > 0 ? rs.value(s("Staz_Meseci")).toInt() : 0;
        program.push_back(sekundi(tm));
        tm.restart();
        radnikaSirovo = sirovUpit(db, QLatin1String(kSirovoRadniciM4), {});
        // Runs under the same clock as the employments' query, so the raw figure is the cost of
        // both reads.
        sumaSirovo =
            sirovUpit(db, QLatin1String(kSirovoSumeM4), {{s("od"), od}, {s("do"), doGodine}});
        sirovo.push_back(sekundi(tm));
    }
    zatvoriGlavnu(db);
    // At full size the sums must number 5 * 12 * 2000 = 120,000. A missing element, an unposted
    // run or a month outside the period would lower that count even if the employments still
    // matched.
    if (redova != gRadnikaM4 || radnikaSirovo != redova ||
        sumaSirovo != 5 * kMeseciM4 * gRadnikaM4 || meseci != 12 || poruke.broj) {
        std::fprintf(stderr, "%s: M-4: %d / %d redova, %d suma, %d meseci, %d poruka\n", m.ime,
                     redova, radnikaSirovo, sumaSirovo, meseci, poruke.broj);
        return false;
    }
    const double a = medijana(program), c = medijana(sirovo);
    std::printf("%s: M-4 (%d radnika x %d meseci): %.4f s, sirovo %.4f s, odnos %.2f (cilj <= 2)\n",
                m.ime, gRadnikaM4, kMeseciM4, a, c, a / c);
    return true;
}

}  // namespace zorel::bench
