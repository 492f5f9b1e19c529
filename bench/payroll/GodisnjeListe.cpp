// The M-4 auxiliary summary (clsStavkePlata_BUS::IzlistajM4PomocniZbirni, and the same through
// its procedure) of 500 employees over twelve posted monthly runs with a row of every scheme
// element, against the raw persons and the raw grouped sums of the summary's elements; and one
// employee's average pay over the year (IzlistajProsecnuPlatu, twenty times) against the raw
// months with a posted salary and the raw grouped sums of the same rows. The median of three
// runs (goal: within 2 times). Served by IX_Obracuni_Plata_Kom_Mesec (the firm's runs of the
// year), UX_Plate_Op_Rad and IX_Plate_Rad (a run's and an employment's salaries),
// UX_Stavke_Plata_Plt_Sop (a salary's rows).
#include "bench/payroll/GodisnjeListe.h"

#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "payroll/plate/clsStavkePlata_BUS.h"

#include <cstdio>

namespace zorel::bench {
namespace {

// Just the number of employees shrinks in the small run; the year keeps its twelve months, which
// the check on meseciSirovo counts on.
const int gRadnikaGod = velicina(500, 20);
// One timing of the average pay covers twenty calls on both sides, so the printed seconds are for
// twenty and the ratio is that of a single call.
constexpr int kMeseciGod = 12, kKrugovaGod = 3, kProsekaPoKrugu = 20;

// The left join keeps an employment whose person is missing. The filler doesn't set Rad_Osnivac,
// so the person count rests on the column's default being 0.
const char* const kSirovoOsobe =
    "SELECT r.Rad_Id, f.FL_PREZIME, f.FL_IME, f.FL_Datum_Rodjenja FROM Radi r LEFT JOIN "
    "Fizicka_Lica f ON f.Fl_Id = r.Fl_Id WHERE r.Kom_Id = 1 AND r.Rad_Osnivac = 0";
// One row per employment, month and element. Seven elements are named, which is the 7 in the check
// on sumaSirovo: 7 * 12 * 500 = 42,000 rows at full size. The end of the range is exclusive, so
// :do takes the first day of the next year.
const char* const kSirovoSume =
    "SELECT p.Rad_Id, o.Op_Mesec, sp.Sop_Id, SUM(sp.Splt_Dinara) FROM Plate p JOIN "
    "Obracuni_Plata o ON o.Op_Id = p.Op_Id JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id WHERE "
    "o.Kom_Id = 1 AND o.Op_Mesec >= :od AND o.Op_Mesec < :do AND p.Plt_Proknjizeno <> 0 AND "
    "sp.Sop_Id IN (SELECT Sop_Id FROM Shema_Obracuna_Plata WHERE Sop_Element IN "
    "('OSNOVICA_DOPRINOSI', 'UKUPNA_NETO_ZARADA', 'POSLODAVAC_PIO', 'BOLOVANJE_DO_30', "
    "'BOLOVANJE_100', 'BOLOVANJE_PREKO_30', 'BOLOVANJE_PORODILJSKO')) "
    "GROUP BY p.Rad_Id, o.Op_Mesec, sp.Sop_Id";
// The months with a posted salary, then the element sums with the element's columns.
const char* const kSirovoMeseci =
    "SELECT DISTINCT o.Op_Mesec FROM Plate p JOIN Obracuni_Plata o ON o.Op_Id = p.Op_Id WHERE "
    "p.Rad_Id = :r AND p.Plt_Proknjizeno <> 0 AND o.Op_Mesec >= :od AND o.Op_Mesec < :do";
// Collapses the year to one row per scheme element for one employment. The descriptive columns
// repeat in GROUP BY because they are selected beside the sums; they depend on Sop_Id and don't
// split its group.
const char* const kSirovoProsek =
    "SELECT sh.Sop_Id, sh.Sop_Red_Br, sh.Sop_Pod_Red_Br, sh.Sop_Element, sh.Sop_Naziv, "
    "sh.Sop_Procenat, SUM(sp.Splt_Casova), SUM(sp.Splt_Bodova), SUM(sp.Splt_Dinara) FROM "
    "Stavke_Plata sp JOIN Plate p ON p.Plt_Id = sp.Plt_Id JOIN Obracuni_Plata o ON o.Op_Id = "
    "p.Op_Id JOIN Shema_Obracuna_Plata sh ON sh.Sop_Id = sp.Sop_Id WHERE p.Rad_Id = :r AND "
    "p.Plt_Proknjizeno <> 0 AND o.Op_Mesec >= :od AND o.Op_Mesec < :do GROUP BY sh.Sop_Id, "
    "sh.Sop_Red_Br, sh.Sop_Pod_Red_Br, sh.Sop_Element, sh.Sop_Naziv, sh.Sop_Procenat";

// Writes the employees and their posted year in one transaction and returns the Rad_Id of the
// first employee, whose average pay is measured. Firm 1 and the scheme's rows must exist
// beforehand, since the salary rows are made from the scheme.
int napuniGodinu(const QSqlDatabase& db) {
    Transakcija t(db);
    int prvi = 0;
    for (int r = 0; r < gRadnikaGod; ++r) {
        const int fl =
            Sql::skalar(db,
                        s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, "
                          "FL_Datum_Rodjenja) VALUES (:p, 'Ana', :d) RETURNING Fl_Id"),
                        {{s("p"), s("Radnik %1").arg(r)},
                         {s("d"), QDate(1960 + r % 40, 1 + r % 12, 1 + r % 28).startOfDay()}})
                .toInt();
        const int rad = Sql::skalar(db,
                                    s("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Red_Br) VALUES (1, "
                                      ":f, :r) RETURNING Rad_Id"),
                                    {{s("f"), fl}, {s("r"), r + 1}})
                            .toInt();
        if (r == 0) prvi = rad;
    }
    // The employees must be in place before this loop, because the salaries of a run are selected
    // from Radi.
    for (int m = 0; m < kMeseciGod; ++m) {
        const QDateTime mesec = QDate(2025, m + 1, 1).startOfDay();
        const int op = Sql::skalar(db,
                                   s("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, "
                                     "Op_Mesec, Op_Datum) VALUES (1, 1, :r, :m, :m) RETURNING "
                                     "Op_Id"),
                                   {{s("r"), m + 1}, {s("m"), mesec}})
                           .toInt();
        // Posted is written as -1 and the raw queries test for <> 0. With 0 here they would find
        // neither months nor sums.
        Sql::izvrsi(db,
                    s("INSERT INTO Plate (Op_Id, Rad_Id, Plt_Proknjizeno) SELECT :o, Rad_Id, -1 "
                      "FROM Radi WHERE Kom_Id = 1"),
                    {{s("o"), op}});
        // Amounts differ by element and month but not by employee, so a yearly sum is easy to work
        // out: Sop_Id 5 gets 12 * 499.95 + 0.01 * 66 = 6000.06, and its hours come to 12 * 3.333 =
        // 39.996.
        Sql::izvrsi(db,
                    s("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Casova, Splt_Dinara) "
                      "SELECT p.Plt_Id, sh.Sop_Id, 3.333, 99.99 * sh.Sop_Id + :c FROM Plate p "
                      "CROSS JOIN Shema_Obracuna_Plata sh WHERE p.Op_Id = :o"),
                    {{s("c"), 0.01 * m}, {s("o"), op}});
    }
    t.Potvrdi();
    return prvi;
}

}  // namespace

// Times five things in each round on the same filled database: the summary, the summary through
// its procedure, its raw queries, the average pay and its raw queries. The medians are printed
// after the counts have been compared; on a mismatch it writes the counts to stderr and returns
// false.
bool meriGodisnjeListe(const Motor& m) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "godisnje");
    sesija().lngKomId = 1;
    const int rad = napuniGodinu(db);
    analiziraj(db);
    // doGodine is the exclusive end for the raw queries, while IzlistajProsecnuPlatu is given 31
    // December below. The runs are dated the first of the month, so both ends take in the same
    // twelve.
    const QDateTime od = QDate(2025, 1, 1).startOfDay(), doGodine = QDate(2026, 1, 1).startOfDay();
    std::vector<double> zbirni, procedura, sirovo, prosek, prosekSirovo;
    int osoba = 0, osobaProcedure = 0, osobaSirovo = 0, sumaSirovo = 0, elemenata = 0,
        elemenataSirovo = 0, meseciSirovo = 0;
    for (int k = 0; k < kKrugovaGod; ++k) {
        QElapsedTimer tm;
        tm.start();
        // The summary leaves its rows in rsLista of the object, so the two ways use separate
        // objects and neither count can come from the other's list.
        clsStavkePlata_BUS a;
        a.IzlistajM4PomocniZbirni(2025, false);
        osoba = a.rsLista.RecordCount();
        zbirni.push_back(sekundi(tm));
        tm.restart();
        clsStavkePlata_BUS b;
        b.IzlistajM4PomocniZbirni_Novi(2025, false);
        osobaProcedure = b.rsLista.RecordCount();
        procedura.push_back(sekundi(tm));
        tm.restart();
        // The raw side of the summary is two reads, persons and sums, timed together; sirovo
        // serves as the base for both ways of building it.
        osobaSirovo = sirovUpit(db, QLatin1String(kSirovoOsobe), {});
        sumaSirovo =
            sirovUpit(db, QLatin1String(kSirovoSume), {{s("od"), od}, {s("do"), doGodine}});
        sirovo.push_back(sekundi(tm));
        tm.restart();
        // A new object for each repetition, so its construction is part of the time. elemenata is
        // overwritten and keeps the count of the last call.
        for (int i = 0; i < kProsekaPoKrugu; ++i) {
            clsStavkePlata_BUS p;
            p.IzlistajProsecnuPlatu(rad, od, QDate(2025, 12, 31).startOfDay());
            elemenata = p.rsLista.RecordCount();
        }
        prosek.push_back(sekundi(tm));
        tm.restart();
        for (int i = 0; i < kProsekaPoKrugu; ++i) {
            // The months are read before the sums in each repetition, so the raw side costs two
            // queries per call.
            meseciSirovo = sirovUpit(db, QLatin1String(kSirovoMeseci),
                                     {{s("r"), rad}, {s("od"), od}, {s("do"), doGodine}});
            elemenataSirovo = sirovUpit(db, QLatin1String(kSirovoProsek),
                                        {{s("r"), rad}, {s("od"), od}, {s("do"), doGodine}});
        }
        prosekSirovo.push_back(sekundi(tm));
    }
    zatvoriGlavnu(db);
    // osoba is compared with the number of employees first, then the other two person counts with
    // osoba. The test for elemenata == 0 is needed because two empty answers would otherwise count
    // as equal.
    if (osoba != gRadnikaGod || osobaProcedure != osoba || osobaSirovo != osoba ||
        sumaSirovo != 7 * kMeseciGod * gRadnikaGod || elemenata == 0 ||
        elemenata != elemenataSirovo || meseciSirovo != kMeseciGod || poruke.broj) {
        std::fprintf(stderr,
                     "%s: godisnje liste: %d / %d / %d osoba, %d suma, %d / %d elemenata, %d "
                     "poruka\n",
                     m.ime, osoba, osobaProcedure, osobaSirovo, sumaSirovo, elemenata,
                     elemenataSirovo, poruke.broj);
        return false;
    }
    // Both summary ratios divide by the same raw median c; the average pay has its own, e.
    const double a = medijana(zbirni), b = medijana(procedura), c = medijana(sirovo),
                 d = medijana(prosek), e = medijana(prosekSirovo);
    std::printf(
        "%s: M-4 pomocna zbirna (%d radnika x %d meseci): %.4f s, kroz proceduru %.4f s, "
        "sirovo %.4f s, odnos %.2f / %.2f (cilj <= 2)\n",
        m.ime, gRadnikaGod, kMeseciGod, a, b, c, a / c, b / c);
    std::printf(
        "%s: prosecna plata radnika za godinu (x %d): %.4f s, sirovo %.4f s, odnos %.2f "
        "(cilj <= 2)\n",
        m.ime, kProsekaPoKrugu, d, e, d / e);
    return true;
}

}  // namespace zorel::bench
