// Parts II and III of the PPP return (clsObracunPlata_BUS::IzlistajPPP2 / IzlistajPPP3): 2,000
// employees over twelve posted monthly runs with the five elements of the return, and 20,000
// payments of the year to 2,000 persons in 200 batches, against one raw grouped query each of
// the same sums. The recipients' certificates of 1,000 persons (10,000 payments): the two part
// lists, the recipients and the six part III groups, each read once for everyone, into the
// print rows, against the three raw yearly aggregates (parts II and III, the contribution base).
// The median of three runs (goal: within 2 times).
#include "bench/payroll/PPP.h"

#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/stampa/PotvrdaPPP.h"

#include <algorithm>
#include <cstdio>

namespace zorel::bench {
namespace {

// This is also the expected number of rows in both parts, since each person is paid a salary and
// at least one other payment.
const int gRadnikaPPP = velicina(2000, 40);
const int gIsplataPPP = velicina(20000, 400);
// Payments are shared out over the 200 batches by whole division, so their number should be a
// multiple of 200: 20,000 gives 100 a batch and 400 gives 2, but 450 would also give 2 and so
// insert only 400.
constexpr int kMeseciPPP = 12, kKrugovaPPP = 3, kSerijaPPP = 200;

// The elements are picked inside the sums and not in the WHERE, so the query reads all six seeded
// rows of a salary, 72 a year for each person, and the other elements add 0. The month range takes
// in :od and leaves out :do.
const char* const kSirovoII =
    "SELECT ra.Fl_Id, SUM(CASE WHEN e.Sop_Element = 'UKUPNA_BRUTO_ZARADA' THEN sp.Splt_Dinara "
    "ELSE 0 END), SUM(CASE WHEN e.Sop_Element = 'RADNIK_POREZ' THEN sp.Splt_Dinara ELSE 0 END), "
    "SUM(CASE WHEN e.Sop_Element = 'RADNIK_PIO' THEN sp.Splt_Dinara ELSE 0 END) FROM "
    "Obracuni_Plata o JOIN Plate p ON p.Op_Id = o.Op_Id JOIN Radi ra ON ra.Rad_Id = p.Rad_Id "
    "JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id JOIN Shema_Obracuna_Plata e ON e.Sop_Id = "
    "sp.Sop_Id WHERE o.Kom_Id = 1 AND o.Op_Mesec >= :od AND o.Op_Mesec < :do AND "
    "p.Plt_Proknjizeno <> 0 GROUP BY ra.Fl_Id";
// The contribution base of the year per person, as the certificates print it.
const char* const kSirovoOsnovica =
    "SELECT ra.Fl_Id, SUM(sp.Splt_Dinara) FROM Obracuni_Plata o JOIN Plate p ON p.Op_Id = o.Op_Id "
    "JOIN Radi ra ON ra.Rad_Id = p.Rad_Id JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id JOIN "
    "Shema_Obracuna_Plata e ON e.Sop_Id = sp.Sop_Id WHERE o.Kom_Id = 1 AND o.Op_Mesec >= :od AND "
    "o.Op_Mesec < :do AND p.Plt_Proknjizeno <> 0 AND e.Sop_Element = 'OSNOVICA_DOPRINOSI' GROUP "
    "BY ra.Fl_Id";
// The coefficient and rate come from the type named on the payment itself, while the firm and date
// come from its batch header. An amount of 12,345.67 with the coefficient 1.25 adds 15,432.0875 to
// the first sum.
const char* const kSirovoIII =
    "SELECT i.Fl_Id, SUM(i.Ifl_Iznos * v.Vifl_Bruto_Koeficijent), SUM(i.Ifl_Iznos * "
    "v.Vifl_Porez) FROM Isplate_Fizickim_Licima i JOIN Zag_Isplate_Fizickim_Licima z ON "
    "z.Zifl_Id = i.Zifl_Id JOIN Vrste_Isplata_Fizickim_Licima v ON v.Vifl_Id = i.Vifl_Id WHERE "
    "z.Kom_Id = 1 AND z.Zifl_Datum >= :od AND z.Zifl_Datum < :do GROUP BY i.Fl_Id";

// Fills the year 2025 for firm 1; both benchmarks use it with their own sizes. Employees come
// first, because each monthly run selects its salaries from Radi and the payments are spread over
// the persons' ids.
void napuniPPP(const QSqlDatabase& db, int radnika, int isplata) {
    Transakcija t(db);
    for (int r = 0; r < radnika; ++r) {
        // The number starts beyond the range of a 32-bit int, so the LL suffix keeps the sum in 64
        // bits; adding r makes it different for each person.
        const int fl = Sql::skalar(db,
                                   s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Fl_JMBG) "
                                     "VALUES (:p, 'Ana', :j) RETURNING Fl_Id"),
                                   {{s("p"), s("Radnik %1").arg(r)},
                                    {s("j"), QString::number(1019907100000LL + r)}})
                           .toInt();
        Sql::izvrsi(db, s("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Red_Br) VALUES (1, :f, :r)"),
                    {{s("f"), fl}, {s("r"), r + 1}});
    }
    // Twelve runs, one on the first of each month, all inside the year that the reports and raw
    // queries ask for.
    for (int m = 0; m < kMeseciPPP; ++m) {
        const int op = Sql::skalar(db,
                                   s("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, "
                                     "Op_Mesec, Op_Datum) VALUES (1, 1, :r, :m, :m) RETURNING "
                                     "Op_Id"),
                                   {{s("r"), m + 1}, {s("m"), QDate(2025, m + 1, 1).startOfDay()}})
                           .toInt();
        // Gives every employee of the firm a posted salary in this run. The flag is -1, and the
        // raw query skips rows where it is 0.
        Sql::izvrsi(db,
                    s("INSERT INTO Plate (Op_Id, Rad_Id, Plt_Proknjizeno) SELECT :o, Rad_Id, -1 "
                      "FROM Radi WHERE Kom_Id = 1"),
                    {{s("o"), op}});
        // The amount is the same for all employees and grows by 0.01 a month. For Sop_Id 10 it is
        // 999.90 in January and 1,000.01 in December, 11,999.46 over the year. With 2,000
        // employees a run gets 12,000 rows.
        Sql::izvrsi(db,
                    s("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Casova, Splt_Dinara) "
                      "SELECT p.Plt_Id, sh.Sop_Id, 3.333, 99.99 * sh.Sop_Id + :c FROM Plate p "
                      "CROSS JOIN Shema_Obracuna_Plata sh WHERE p.Op_Id = :o AND sh.Sop_Element "
                      "IN ('UKUPNA_BRUTO_ZARADA', 'RADNIK_POREZ', 'RADNIK_PIO', "
                      "'RADNIK_ZDRAVSTVO', 'RADNIK_NEZAPOSLENI', 'OSNOVICA_DOPRINOSI')"),
                    {{s("c"), 0.01 * m}, {s("o"), op}});
    }
    const int vifl = Sql::skalar(db, s("INSERT INTO Vrste_Isplata_Fizickim_Licima (Vifl_NAZIV, "
                                       "Vifl_Porez, Vifl_Doprinos, Vifl_Doprinos_Zdravstvo, "
                                       "Vifl_Bruto_Koeficijent, Vifl_Procenat_Normiranja, "
                                       "Vifl_OPJ) VALUES ('Ugovor', 20, 10, 5, 1.25, 20, 1) "
                                       "RETURNING Vifl_Id"))
                         .toInt();
    // The payments address persons as this id plus an offset, which counts on the ids running
    // without gaps and on the persons inserted above being the first in the table.
    const int prviFl = Sql::skalar(db, s("SELECT MIN(Fl_Id) FROM Fizicka_Lica")).toInt();
    const int poSeriji = isplata / kSerijaPPP;
    // The batches fall on successive days: 200 of them run from 1 January to 19 July 2025. The
    // modulo of 360 would hold the date at 26 December or earlier even with more batches, so none
    // can leave the year.
    for (int b = 0; b < kSerijaPPP; ++b) {
        const int z = Sql::skalar(db,
                                  s("INSERT INTO Zag_Isplate_Fizickim_Licima (Kom_Id, Vifl_Id, "
                                    "Zifl_Red_Br, Zifl_Datum) VALUES (1, :v, :r, :d) RETURNING "
                                    "Zifl_Id"),
                                  {{s("v"), vifl},
                                   {s("r"), b + 1},
                                   {s("d"), QDate(2025, 1, 1).addDays(b % 360).startOfDay()}})
                          .toInt();
        // b * poSeriji + i numbers the payments through all batches, and the modulo deals them out
        // to the persons in turn. With 100 a batch and 2,000 persons, batch 20 starts again at the
        // first person, so each gets 10 payments in the year and none gets two in one batch.
        for (int i = 0; i < poSeriji; ++i)
            Sql::izvrsi(db,
                        s("INSERT INTO Isplate_Fizickim_Licima (Zifl_Id, Kom_Id, Vifl_Id, Fl_Id, "
                          "Ifl_Red_Br, Ifl_Iznos) VALUES (:z, 1, :v, :f, :r, :i)"),
                        {{s("z"), z},
                         {s("v"), vifl},
                         {s("f"), prviFl + (b * poSeriji + i) % radnika},
                         {s("r"), i + 1},
                         {s("i"), 12345.67 + i}});
    }
    t.Potvrdi();
}

}  // namespace

// Times part II, its raw query, part III and its raw query in each round, on data seeded once. The
// session's firm is set before the fill and must stay the 1 that the rows and raw queries use.
bool meriPPP(const Motor& m) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "ppp");
    sesija().lngKomId = 1;
    napuniPPP(db, gRadnikaPPP, gIsplataPPP);
    analiziraj(db);
    // The year as a half-open range: a row dated 31 December 2025 at any hour is in, one at
    // midnight of 1 January 2026 is out. Both raw queries bind the same pair.
    const Sql::Vezivanja v{{s("od"), QDate(2025, 1, 1).startOfDay()},
                           {s("do"), QDate(2026, 1, 1).startOfDay()}};
    std::vector<double> ii, iii, sirovoII, sirovoIII;
    int redovaII = 0, redovaIII = 0, sirovihII = 0, sirovihIII = 0;
    for (int k = 0; k < kKrugovaPPP; ++k) {
        QElapsedTimer tm;
        tm.start();
        // Each part gets its own object, built inside the measured time, so rsLista holds the
        // result of that one call when it is counted.
        clsObracunPlata_BUS a;
        a.IzlistajPPP2(2025);
        redovaII = a.rsLista.RecordCount();
        ii.push_back(sekundi(tm));
        tm.restart();
        sirovihII = sirovUpit(db, QLatin1String(kSirovoII), v);
        sirovoII.push_back(sekundi(tm));
        tm.restart();
        clsObracunPlata_BUS b;
        b.IzlistajPPP3(2025);
        redovaIII = b.rsLista.RecordCount();
        iii.push_back(sekundi(tm));
        tm.restart();
        sirovihIII = sirovUpit(db, QLatin1String(kSirovoIII), v);
        sirovoIII.push_back(sekundi(tm));
    }
    zatvoriGlavnu(db);
    // Program and raw must both come to one row per person: a person dropped or listed twice
    // changes a count and fails the run. Only row counts are compared, not sums.
    if (redovaII != gRadnikaPPP || sirovihII != redovaII || redovaIII != gRadnikaPPP ||
        sirovihIII != redovaIII || poruke.broj) {
        std::fprintf(stderr, "%s: PPP: %d / %d deo II, %d / %d deo III, %d poruka\n", m.ime,
                     redovaII, sirovihII, redovaIII, sirovihIII, poruke.broj);
        return false;
    }
    const double a = medijana(ii), b = medijana(sirovoII), c = medijana(iii),
                 d = medijana(sirovoIII);
    std::printf(
        "%s: PPP deo II (%d radnika x %d meseci): %.4f s, sirovo %.4f s, odnos %.2f "
        "(cilj <= 2)\n",
        m.ime, gRadnikaPPP, kMeseciPPP, a, b, a / b);
    std::printf("%s: PPP deo III (%d isplata): %.4f s, sirovo %.4f s, odnos %.2f (cilj <= 2)\n",
                m.ime, gIsplataPPP, c, d, c / d);
    return true;
}

// Works like meriPPP but on its own database and with its own sizes. Each person again gets 10
// payments, from 10,000 over 1,000 or from 400 over 40.
bool meriPotvrdePPP(const Motor& m) {
    const int radnika = velicina(1000, 40), isplata = velicina(10000, 400);
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "potvrde");
    sesija().lngKomId = 1;
    napuniPPP(db, radnika, isplata);
    analiziraj(db);
    const Sql::Vezivanja v{{s("od"), QDate(2025, 1, 1).startOfDay()},
                           {s("do"), QDate(2026, 1, 1).startOfDay()}};
    std::vector<double> program, sirovo;
    int potvrda = 0, sirovih = 0;
    for (int k = 0; k < kKrugovaPPP; ++k) {
        QElapsedTimer tm;
        tm.start();
        // Three objects are needed because IzlistajPPP2 and IzlistajPPP3 both leave their list in
        // rsLista, and both lists have to be at hand when the certificates are built.
        clsObracunPlata_BUS deo2, deo3, primaoci;
        deo2.IzlistajPPP2(2025);
        deo3.IzlistajPPP3(2025);
        primaoci.IzlistajPPPPrimaoce(2025);
        // The rows are built from the lists already read, while the part III groups are fetched
        // through the callback. Each call makes a new object and returns its rsPotvrda, so the
        // groups do not overwrite one another, and their queries count in the program's time.
        const RecordSet rs =
            ppp::NapraviPotvrde({s("100200300"), s("Alfa"), s("11080 Zemun")}, primaoci.rsFL,
                                deo2.rsLista, deo3.rsLista, false, [](int opj, int grupa) {
                                    clsObracunPlata_BUS g;
                                    g.IzlistajPPP3_Za_Pojedinacni(2025, 0, opj, grupa);
                                    return g.rsPotvrda;
                                });
        potvrda = rs.RecordCount();
        program.push_back(sekundi(tm));
        tm.restart();
        // The three queries share one timed span, because the certificates need the sums of all
        // three. Each returns a row per person, and sirovih keeps the largest of the three counts.
        sirovih = sirovUpit(db, QLatin1String(kSirovoII), v);
        sirovih = std::max(sirovih, sirovUpit(db, QLatin1String(kSirovoIII), v));
        sirovih = std::max(sirovih, sirovUpit(db, QLatin1String(kSirovoOsnovica), v));
        sirovo.push_back(sekundi(tm));
    }
    zatvoriGlavnu(db);
    // One certificate per person is expected, and as many raw groups. A message counted in poruke
    // fails the run even when the numbers agree.
    if (potvrda != radnika || sirovih != potvrda || poruke.broj) {
        std::fprintf(stderr, "%s: PPP potvrde: %d / %d, %d poruka\n", m.ime, potvrda, sirovih,
                     poruke.broj);
        return false;
    }
    // The median of three is the middle round, so a first round slowed by cold caches does not set
    // the figure. The ratio has no say in the return value.
    const double a = medijana(program), b = medijana(sirovo);
    std::printf(
        "%s: PPP potvrde (%d primalaca, %d isplata): %.4f s, sirovo %.4f s, odnos %.2f "
        "(cilj <= 2)\n",
        m.ime, radnika, isplata, a, b, a / b);
    return true;
}

}  // namespace zorel::bench
