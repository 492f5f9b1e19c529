// The OPJ return's 24 lines of one run of 1,000 posted salaries in ten municipalities (each
// salary with nine elements, a fifth relieved, a tenth temporary workers) against one raw grouped
// pass over the same rows (by element, municipality and the selecting flags); the OD-1 split of
// the run's contribution base against the raw rows of its four elements. The median of five
// runs (goal: within 2 times). Served by UX_Plate_Op_Rad (the run's salaries),
// UX_Stavke_Plata_Plt_Sop (a salary's rows) and the keys.
#include "bench/payroll/ObrasciPlata.h"

#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "payroll/obracuni/clsObracunPlata_BUS.h"
#include "payroll/stampa/OsnovicaOD1.h"

#include <cmath>
#include <cstdio>

namespace zorel::bench {
namespace {

// Municipality and flags repeat every ten salaries, so a multiple of ten gives each municipality
// the same number: 100 each for 1,000, 4 each for 40.
const int gPlataObr = velicina(1000, 40);
constexpr int kOpstinaObr = 10, kKrugovaObr = 5;

// The seeded flags depend on r modulo 10, as the municipality does, so each municipality holds a
// single combination of flags. Ten municipalities by nine elements therefore make 90 groups,
// however many salaries there are.
const char* const kSirovoOPJ =
    "SELECT f.Ops_Id, e.Sop_Element, ra.Rad_Bez_Poreza, ra.Rad_Priv_Pov_Poslovi, "
    "ra.Rad_Pripravnik_Do_30, ra.Rad_Mladji_Od_30, ra.Rad_Invalid, ra.Rad_Doprinosi_100, "
    "ra.Rad_Doprinosi_80, COUNT(*), SUM(sp.Splt_Dinara) FROM Plate p JOIN Radi ra ON ra.Rad_Id = "
    "p.Rad_Id JOIN Fizicka_Lica f ON f.Fl_Id = ra.Fl_Id JOIN Stavke_Plata sp ON sp.Plt_Id = "
    "p.Plt_Id JOIN Shema_Obracuna_Plata e ON e.Sop_Id = sp.Sop_Id WHERE p.Op_Id = :o AND "
    "p.Plt_Proknjizeno <> 0 GROUP BY f.Ops_Id, e.Sop_Element, ra.Rad_Bez_Poreza, "
    "ra.Rad_Priv_Pov_Poslovi, ra.Rad_Pripravnik_Do_30, ra.Rad_Mladji_Od_30, ra.Rad_Invalid, "
    "ra.Rad_Doprinosi_100, ra.Rad_Doprinosi_80";
// Not grouped: it returns each row of the four elements, ordered by salary, so 1,000 salaries give
// 4,000 rows. meriObrascePlata checks exactly that number.
const char* const kSirovoOD1 =
    "SELECT p.Plt_Id, e.Sop_Element, sp.Splt_Dinara FROM Plate p JOIN Stavke_Plata sp ON "
    "sp.Plt_Id = p.Plt_Id JOIN Shema_Obracuna_Plata e ON e.Sop_Id = sp.Sop_Id WHERE p.Op_Id = :o "
    "AND e.Sop_Element IN ('OSNOVICA_DOPRINOSI', 'MINULI_RAD', 'BOLOVANJE_PREKO_30', "
    "'BOLOVANJE_PORODILJSKO') ORDER BY p.Plt_Id, sp.Splt_Id";

// Fills one posted run of firm 1 and returns its Op_Id. The municipalities come before the persons
// who refer to them, and the value rows come last because they are selected from the run's
// salaries.
int napuniObrasce(const QSqlDatabase& db) {
    Transakcija t(db);
    const QDate mesec(2025, 3, 1);
    // The parameters are stored under the same first of March 2025 as the run's Op_Mesec, so the
    // two dates have to be changed together.
    Sql::izvrsi(db,
                s("INSERT INTO Mesecni_Parametri_Obracuna_Zarada (Mpoz_Mesec, "
                  "Mpoz_Neoporezivi_Iznos, Mpoz_Neoporezivi_PIO) VALUES (:m, 19300, 5000)"),
                {{s("m"), mesec.startOfDay()}});
    Sql::izvrsi(db, s("UPDATE Shema_Obracuna_Plata SET Sop_Procenat = 10 WHERE Sop_Element = "
                      "'RADNIK_POREZ'"));
    std::vector<int> opstine;
    for (int o = 0; o < kOpstinaObr; ++o)
        opstine.push_back(Sql::skalar(db,
                                      s("INSERT INTO Opstine (Ops_Sifra, Ops_NAZIV) VALUES (:s, "
                                        ":s) RETURNING Ops_Id"),
                                      {{s("s"), s("B%1").arg(o)}})
                              .toInt());
    const int op = Sql::skalar(db,
                               s("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, "
                                 "Op_Mesec, Op_Datum) VALUES (1, 1, 1, :m, :m) RETURNING Op_Id"),
                               {{s("m"), mesec.startOfDay()}})
                       .toInt();
    // The flags come from r alone. r = 0 is relieved and under 30, r = 3 is a temporary worker
    // only, r = 5 is relieved only, and r = 2 is under 30 only. A temporary worker is never
    // relieved or under 30 here, since a number ending in 3 is neither even nor divisible by 5.
    for (int r = 0; r < gPlataObr; ++r) {
        const int fl = Sql::skalar(db,
                                   s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME, Ops_Id) "
                                     "VALUES (:p, 'Ana', :o) RETURNING Fl_Id"),
                                   {{s("p"), s("Radnik %1").arg(r)},
                                    {s("o"), opstine[std::size_t(r % kOpstinaObr)]}})
                           .toInt();
        const int rad =
            Sql::skalar(db,
                        s("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Red_Br, Rad_Bez_Poreza, "
                          "Rad_Priv_Pov_Poslovi, Rad_Mladji_Od_30) VALUES (1, :f, :r, :b, :pp, "
                          ":m) RETURNING Rad_Id"),
                        {{s("f"), fl},
                         {s("r"), r + 1},
                         {s("b"), r % 5 == 0 ? -1 : 0},
                         {s("pp"), r % 10 == 3 ? -1 : 0},
                         {s("m"), r % 2 == 0 ? -1 : 0}})
                .toInt();
        Sql::izvrsi(db, s("INSERT INTO Plate (Op_Id, Rad_Id, Plt_Proknjizeno) VALUES (:o, :r, -1)"),
                    {{s("o"), op}, {s("r"), rad}});
    }
    // The cross join gives each salary one row per listed element, 9,000 rows for 1,000 salaries.
    // The amount varies with both keys: Sop_Id 10 and Plt_Id 100 give 999.90 + 3 + 0.01 =
    // 1,002.91. Every amount is above zero, which the later check on porodiljsko relies on.
    Sql::izvrsi(db,
                s("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Casova, Splt_Dinara) SELECT "
                  "p.Plt_Id, sh.Sop_Id, 3.333, 99.99 * sh.Sop_Id + p.Plt_Id % 97 + 0.01 FROM "
                  "Plate p CROSS JOIN Shema_Obracuna_Plata sh WHERE p.Op_Id = :o AND "
                  "sh.Sop_Element IN ('UKUPNA_BRUTO_ZARADA', 'NEOPOREZIVI_IZNOS', "
                  "'OSNOVICA_POREZ', 'RADNIK_POREZ', 'DOBROVOLJNI_PIO', 'OSNOVICA_DOPRINOSI', "
                  "'MINULI_RAD', 'BOLOVANJE_PREKO_30', 'BOLOVANJE_PORODILJSKO')"),
                {{s("o"), op}});
    t.Potvrdi();
    return op;
}

}  // namespace

// Seeds once, then times four things in turn in every round: the OPJ lines, their raw query, the
// OD-1 split and its raw query. Program and raw alternate, so a slow spell of the machine tends to
// touch both sides of a ratio.
bool meriObrascePlata(const Motor& m) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "obrasci");
    sesija().lngKomId = 1;
    const int op = napuniObrasce(db);
    analiziraj(db);
    std::vector<double> opj, opjSirovo, od1, od1Sirovo;
    int linija = 0, grupa = 0, redova = 0;
    bool procitano = false;
    double porodiljsko = 0;
    for (int k = 0; k < kKrugovaObr; ++k) {
        QElapsedTimer tm;
        tm.start();
        // A new object each round, built inside the measured time, so no round starts from the
        // recordset of the one before.
        clsObracunPlata_BUS b;
        b.IzlistajOPJ_Januar_2005(op);
        linija = b.rsOPJ.RecordCount();
        opj.push_back(sekundi(tm));
        tm.restart();
        grupa = sirovUpit(db, QLatin1String(kSirovoOPJ), {{s("o"), op}});
        opjSirovo.push_back(sekundi(tm));
        tm.restart();
        // The result lives only for this round, so the two fields that the final check needs are
        // copied out.
        const stampaPlata::OsnoviceOD1 o = stampaPlata::RaspodeliOsnovicuOD1(op);
        procitano = o.procitano;
        porodiljsko = o.porodiljsko;
        od1.push_back(sekundi(tm));
        tm.restart();
        redova = sirovUpit(db, QLatin1String(kSirovoOD1), {{s("o"), op}});
        od1Sirovo.push_back(sekundi(tm));
    }
    zatvoriGlavnu(db);
    // The return has 24 lines whatever the number of salaries, while the raw OD-1 rows grow with
    // it, four for each. Writing !(porodiljsko > 0) rejects a NaN as well as zero or less. Amounts
    // are not compared with the raw sums.
    if (linija != 24 || grupa == 0 || redova != 4 * gPlataObr || !procitano || !(porodiljsko > 0) ||
        poruke.broj) {
        std::fprintf(stderr, "%s: obrasci: %d linija, %d grupa, %d redova, %d poruka\n", m.ime,
                     linija, grupa, redova, poruke.broj);
        return false;
    }
    // Medians keep one slow round from deciding the figure: of 0.10, 0.11, 0.12, 0.13 and 0.90 s
    // the middle one, 0.12, counts. Missing the goal of 2 changes only the printed ratio, not the
    // return value.
    const double a = medijana(opj), b = medijana(opjSirovo), c = medijana(od1),
                 d = medijana(od1Sirovo);
    std::printf("%s: OPJ obracuna (%d plata): %.4f s, sirovo %.4f s, odnos %.2f (cilj <= 2)\n",
                m.ime, gPlataObr, a, b, a / b);
    std::printf("%s: raspodela OD-1 (%d plata): %.4f s, sirovo %.4f s, odnos %.2f (cilj <= 2)\n",
                m.ime, gPlataObr, c, d, c / d);
    return true;
}

}  // namespace zorel::bench
