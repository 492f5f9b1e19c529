// The payroll run list with its totals and one run's salary list with its summed columns, over
// five years of monthly runs of 500 salaries with about 150 value rows each: the run list (gross,
// net and employer costs summed over each run's rows) against the raw aggregate of the same
// rows, and the salary list (clsPlata_BUS.Izlistaj) against the raw grouped query. The median of
// three runs (goal: within 2 times). Served by IX_Obracuni_Plata_Kom_Mesec (the firm's runs),
// UX_Plate_Op_Rad (a run's salaries), UX_Stavke_Plata_Plt_Sop (a salary's rows) and the scheme's
// key.
//
#include "bench/payroll/Plate.h"

#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "core/Parametri.h"
#include "data/DBAccess.h"
#include "data/Dijalekt.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/plate/clsPlata_BUS.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zorel::bench {
namespace {

// Not const, because opcijaPlata may replace both. It has to run before meriPlate, which seeds by
// these sizes and then checks its row counts against them.
int gMeseci = velicina(60, 3), gPlata = velicina(500, 20);
constexpr int kStavki = 150, kKrugova = 3;

// The twelve codes carry their SQL quotes, since meriPlate puts the text as it stands into an IN
// list.
const char* const kKodovi =
    "'UKUPNI_CASOVI', 'UKUPNA_BRUTO_ZARADA', 'RADNIK_PIO', 'RADNIK_ZDRAVSTVO', "
    "'RADNIK_NEZAPOSLENI', 'RADNIK_POREZ', 'UKUPNA_NETO_ZARADA', 'OSTATAK', 'POSLODAVAC_PIO', "
    "'POSLODAVAC_ZDRAVSTVO', 'POSLODAVAC_NEZAPOSLENI', 'POSLODAVAC_IZDACI'";

// The run totals summed over the rows of each run of the firm.
const char* const kZbiroviObracuna =
    "SELECT p.Op_Id, SUM(CASE WHEN sh.Sop_Element = 'UKUPNA_BRUTO_ZARADA' THEN sp.Splt_Dinara "
    "END) AS Bruto, SUM(CASE WHEN sh.Sop_Element = 'UKUPNA_NETO_ZARADA' THEN sp.Splt_Dinara END) "
    "AS Neto, SUM(CASE WHEN sh.Sop_Element = 'POSLODAVAC_IZDACI' THEN sp.Splt_Dinara END) AS "
    "Izdaci_Poslodavca FROM Obracuni_Plata o JOIN Plate p ON p.Op_Id = o.Op_Id "
    "JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id "
    "JOIN Shema_Obracuna_Plata sh ON sh.Sop_Id = sp.Sop_Id WHERE o.Kom_Id = :KomId AND "
    "sh.Sop_Element IN ('UKUPNA_BRUTO_ZARADA', 'UKUPNA_NETO_ZARADA', 'POSLODAVAC_IZDACI') "
    "GROUP BY p.Op_Id";

// The run list as the register reads it: every header column, the type, the month and the
// totals.
RecordSet listaObracuna() {
    // The object lives only for this call, so the list is returned by value and the time of
    // building it falls within the caller's measurement.
    clsObracunPlata_BUS o;
    o.Izlistaj();
    return o.rsLista;
}

void napuni(const QSqlDatabase& db) {
    Transakcija t(db);
    // Scheme elements beyond the seeded ones, so that a salary has about 150 rows.
    const int seme = Sql::skalar(db, s("SELECT COUNT(*) FROM Shema_Obracuna_Plata")).toInt();
    // Tops the scheme up to 150: with 40 elements present it adds 110, numbered 140 to 249, and
    // with 150 or more it adds none. The added ones are given no Sop_Element; they are there to be
    // read past, not to enter a total.
    for (int i = seme; i < kStavki; ++i)
        Sql::izvrsi(db,
                    s("INSERT INTO Shema_Obracuna_Plata (Sop_Id_Roditelj, Sop_Red_Br, "
                      "Sop_Pod_Red_Br, Sop_Naziv) VALUES (0, :r, 0, 'Dodatni')"),
                    {{s("r"), 100 + i}});
    std::vector<int> elementi;
    RecordSet rs = Sql::upit(db, s("SELECT Sop_Id FROM Shema_Obracuna_Plata ORDER BY Sop_Id"));
    // The limit matters when the scheme already has more than 150 elements: only the first 150 by
    // Sop_Id are then used, so a salary never gets more rows than the printed figure says.
    for (rs.MoveFirst(); !rs.Eof() && int(elementi.size()) < kStavki; rs.MoveNext())
        elementi.push_back(rs.value(0).toInt());
    for (int r = 0; r < gPlata; ++r) {
        const int fl = Sql::skalar(db,
                                   s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES "
                                     "(:p, 'Ana') RETURNING Fl_Id"),
                                   {{s("p"), s("Radnik %1").arg(r)}})
                           .toInt();
        Sql::izvrsi(db, s("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Red_Br) VALUES (1, :f, :r)"),
                    {{s("f"), fl}, {s("r"), r + 1}});
    }
    // Joins the ids into the text of an IN list, such as "1, 2, 3". They are integers read from
    // the database, so they need no quoting.
    QString ids;
    for (const int e : elementi) ids += (ids.isEmpty() ? s("") : s(", ")) + QString::number(e);
    const QDate pocetak(2021, 1, 1);
    // Month m is counted from January 2021, so 60 rounds end with December 2025. Op_Red_Br goes on
    // through the years, from 1 to 60.
    for (int m = 0; m < gMeseci; ++m) {
        const int op = Sql::skalar(db,
                                   s("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, "
                                     "Op_Mesec, Op_Datum) VALUES (1, 1, :r, :m, :m) "
                                     "RETURNING Op_Id"),
                                   {{s("r"), m + 1}, {s("m"), pocetak.addMonths(m).startOfDay()}})
                           .toInt();
        // Takes every employee of the firm, so each run has gPlata salaries, the number that both
        // salary counts are checked against.
        Sql::izvrsi(db,
                    s("INSERT INTO Plate (Op_Id, Rad_Id, Plt_Start) SELECT :o, Rad_Id, 3.333 "
                      "FROM Radi WHERE Kom_Id = 1"),
                    {{s("o"), op}});
        // One statement writes the whole run, 75,000 rows at full size. The amount depends on the
        // element and the month but not on the employee: Sop_Id 10 in the sixth run (m = 5) gives
        // 999.90 + 0.05 = 999.95.
        Sql::izvrsi(db,
                    s("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Casova, Splt_Dinara) "
                      "SELECT p.Plt_Id, sh.Sop_Id, 168.5, 99.99 * sh.Sop_Id + :c FROM Plate p "
                      "CROSS JOIN Shema_Obracuna_Plata sh WHERE p.Op_Id = :o AND sh.Sop_Id IN "
                      "(%1)")
                        .arg(ids),
                    {{s("c"), 0.01 * m}, {s("o"), op}});
    }
    t.Potvrdi();
}

}  // namespace

// Seeds once, then times the run list, its raw aggregate, one run's salary list and its raw query
// in every round.
bool meriPlate(const Motor& m) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "plate");
    sesija().lngKomId = 1;
    napuni(db);
    analiziraj(db);
    // The highest id is the run inserted last, so the salary list is measured on the latest month,
    // with all the other runs also in the tables.
    const int op = Sql::skalar(db, s("SELECT MAX(Op_Id) FROM Obracuni_Plata")).toInt();
    // Hours are summed from Splt_Casova for UKUPNI_CASOVI alone, and the other eleven codes go
    // into one sum of Splt_Dinara. The IN list drops the rest of a salary's 150 rows.
    const QString sirovaPlata =
        s("SELECT p.Plt_Id, SUM(CASE WHEN sh.Sop_Element = 'UKUPNI_CASOVI' THEN sp.Splt_Casova "
          "END), SUM(CASE WHEN sh.Sop_Element <> 'UKUPNI_CASOVI' THEN sp.Splt_Dinara END) "
          "FROM Plate p JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id "
          "JOIN Shema_Obracuna_Plata sh ON sh.Sop_Id = sp.Sop_Id WHERE p.Op_Id = :OpId AND "
          "sh.Sop_Element IN (%1) GROUP BY p.Plt_Id")
            .arg(QLatin1String(kKodovi));
    std::vector<double> obracuni, obracuniSirovo, plate, plateSirovo;
    int redova = 0, redovaSirovo = 0, brojPlata = 0, plataSirovo = 0;
    for (int k = 0; k < kKrugova; ++k) {
        QElapsedTimer tm;
        tm.start();
        redova = listaObracuna().RecordCount();
        obracuni.push_back(sekundi(tm));
        tm.restart();
        redovaSirovo = sirovUpit(db, QLatin1String(kZbiroviObracuna), {{s("KomId"), 1}});
        obracuniSirovo.push_back(sekundi(tm));
        tm.restart();
        clsPlata_BUS b;
        b.Izlistaj(op);
        brojPlata = b.rsLista.RecordCount();
        plate.push_back(sekundi(tm));
        tm.restart();
        plataSirovo = sirovUpit(db, sirovaPlata, {{s("OpId"), op}});
        plateSirovo.push_back(sekundi(tm));
    }
    zatvoriGlavnu(db);
    // Each list is held to its seeded size and so is its raw counterpart: 60 runs and 500 salaries
    // at full size. The values are those of the last round.
    if (redova != gMeseci || redovaSirovo != gMeseci || brojPlata != gPlata ||
        plataSirovo != gPlata || poruke.broj) {
        std::fprintf(stderr, "%s: plate: %d / %d obracuna, %d / %d plata, %d poruka\n", m.ime,
                     redova, redovaSirovo, brojPlata, plataSirovo, poruke.broj);
        return false;
    }
    // Two separate pairs of medians, so a slow salary list cannot hide behind a quick run list.
    // Going over the goal shows in the printed ratio and does not make the function return false.
    const double a = medijana(obracuni), b = medijana(obracuniSirovo), c = medijana(plate),
                 d = medijana(plateSirovo);
    std::printf(
        "%s: obracuni sa zbirovima (%d x %d plata x %d stavki): %.4f s, sirovo %.4f s, "
        "odnos %.2f (cilj <= 2)\n",
        m.ime, gMeseci, gPlata, kStavki, a, b, a / b);
    std::printf("%s: plate obracuna (%d): %.4f s, sirovo %.4f s, odnos %.2f (cilj <= 2)\n", m.ime,
                gPlata, c, d, c / d);
    return true;
}

// Takes one command-line argument and returns false, changing nothing, when it is not one of its
// two options. The 9 and 8 are the lengths of the prefixes, so atoi starts right after the equals
// sign. "--meseci=12" sets 12 months. Text that is no number reads as 0 and, like a negative
// number, becomes 1, so there is at least one run and one salary to measure.
bool opcijaPlata(const char* arg) {
    if (std::strncmp(arg, "--meseci=", 9) == 0)
        gMeseci = std::max(1, std::atoi(arg + 9));
    else if (std::strncmp(arg, "--plata=", 8) == 0)
        gPlata = std::max(1, std::atoi(arg + 8));
    else
        return false;
    return true;
}

}  // namespace zorel::bench
