// The PP OD return (clsStampa::Odstampaj_OD_Novi) of one run of 500 salaries, each with a row of
// every scheme element (about 40), the gross spread over the three bands (below the minimum
// wage, up to five average salaries, above), the whole form filled and laid out, against the
// band sums of every element read raw in one grouped query. The median of five runs (goal:
// within 2 times).
#include "bench/payroll/ODNovi.h"

#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "payroll/clsStampa.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"

#include <QApplication>
#include <cstdio>

namespace zorel::bench {
namespace {

// The seeded gross takes Plt_Id modulo this count, so 500 consecutive ids give 500 different
// grosses. A smaller run reaches less far up: 20 salaries stop at 30,000.37 + 19 × 699.93 =
// 43,299.04, below the top band.
const int gPlataOD = velicina(500, 20);
constexpr int kKrugovaOD = 5;
// Both figures are used twice, stored with the run by napuniOD and bound into the raw query as
// band limits, so the form and the query must take them from here. With 500 salaries, 15 grosses
// lie at or under 40,000, 371 reach up to 5 × 60,000 = 300,000 and 114 lie above.
constexpr double kNajmanjaOD = 40000, kProsekOD = 60000;

// Each salary's gross, then every element's sum per band of it.
const char* const kSirovoOD =
    "SELECT CASE WHEN g.bruto <= :nz THEN 2 WHEN g.bruto <= :gornja THEN 1 ELSE 3 END AS pojas, "
    "e.Sop_Element, COUNT(*), SUM(sp.Splt_Dinara) FROM Plate p JOIN Radi r ON r.Rad_Id = "
    "p.Rad_Id JOIN (SELECT x.Plt_Id, SUM(x.Splt_Dinara) AS bruto FROM Stavke_Plata x JOIN "
    "Shema_Obracuna_Plata xs ON xs.Sop_Id = x.Sop_Id JOIN Plate xp ON xp.Plt_Id = x.Plt_Id "
    "WHERE xp.Op_Id = :o AND xs.Sop_Element = 'UKUPNA_BRUTO_ZARADA' GROUP BY x.Plt_Id) g ON "
    "g.Plt_Id = p.Plt_Id JOIN Stavke_Plata sp ON sp.Plt_Id = p.Plt_Id JOIN "
    "Shema_Obracuna_Plata e ON e.Sop_Id = sp.Sop_Id WHERE p.Op_Id = :o AND r.Rad_Osnivac = 0 "
    "AND e.Sop_Element IS NOT NULL GROUP BY 1, e.Sop_Element";

// Fills the database for one run of firm 1 and returns its Op_Id. The order follows the keys: the
// subtype, rates and accounts first, then the run, and the salaries before their value rows, which
// are selected from Plate.
int napuniOD(const QSqlDatabase& db) {
    Transakcija t(db);
    const int vpr = Sql::skalar(db, s("INSERT INTO Podvrste_Pravnih_Lica (Vpr_NAZIV) VALUES "
                                      "('DOO') RETURNING Vpr_Id"))
                        .toInt();
    // Firm 1's legal entity must carry the same subtype as the payee accounts inserted below,
    // since those rows are stored per Vpr_Id.
    Sql::izvrsi(db,
                s("UPDATE Pravna_Lica SET Vpr_Id = :v WHERE Pl_Id = (SELECT Pl_Id FROM "
                  "Komitenti WHERE Kom_Id = 1)"),
                {{s("v"), vpr}});
    // The first entry is spelled as a std::pair so that the list has a type; the braced ones after
    // it convert to that type. A code that the scheme lacks updates no row and raises no error
    // here.
    for (const auto& [e, p] : {std::pair{"RADNIK_PIO", 10.5},
                               {"RADNIK_ZDRAVSTVO", 6.15},
                               {"RADNIK_NEZAPOSLENI", 0.75},
                               {"POSLODAVAC_PIO", 11.0},
                               {"POSLODAVAC_ZDRAVSTVO", 6.15},
                               {"POSLODAVAC_NEZAPOSLENI", 0.75}})
        Sql::izvrsi(db,
                    s("UPDATE Shema_Obracuna_Plata SET Sop_Procenat = :p WHERE Sop_Element = :e"),
                    {{s("p"), p}, {s("e"), QLatin1String(e)}});
    // The employees' payee account of each rate element, so the form warns of none.
    const int tr = Sql::skalar(db, s("INSERT INTO Tekuci_Racuni (Tr_Broj) VALUES ('840-4848-37') "
                                     "RETURNING Tr_Id"))
                       .toInt();
    // One account serves all six elements. The SELECT finds their Sop_Id by code, so the rows
    // follow whatever ids the scheme has, and of the four Utr_ flags only Utr_Radnik is set (-1
    // stands for true).
    Sql::izvrsi(db,
                s("INSERT INTO Uplatni_Tekuci_Racuni (Sop_Id, Vpr_Id, Tr_Id, Utr_Osnivac, "
                  "Utr_Radnik, Utr_Trudnica, Utr_Bolovanje) SELECT Sop_Id, :v, :t, 0, -1, 0, 0 "
                  "FROM Shema_Obracuna_Plata WHERE Sop_Element IN ('RADNIK_PIO', "
                  "'RADNIK_ZDRAVSTVO', 'RADNIK_NEZAPOSLENI', 'POSLODAVAC_PIO', "
                  "'POSLODAVAC_ZDRAVSTVO', 'POSLODAVAC_NEZAPOSLENI')"),
                {{s("v"), vpr}, {s("t"), tr}});
    const QDate mesec(2011, 3, 1);
    const int op = Sql::skalar(db,
                               s("INSERT INTO Obracuni_Plata (Kom_Id, Top_Id, Op_Red_Br, "
                                 "Op_Mesec, Op_Datum, Op_Datum_Isplate, "
                                 "Op_Prosecna_Plata_Ukupna) VALUES (1, 1, 1, :m, :m, :d, :p) "
                                 "RETURNING Op_Id"),
                               {{s("m"), mesec.startOfDay()},
                                {s("d"), QDate(2011, 3, 28).startOfDay()},
                                {s("p"), kProsekOD}})
                       .toInt();
    // MIN without a GROUP BY yields exactly one row, so the run gets a single minimum wage, tied
    // to the lowest Sss_Id.
    Sql::izvrsi(db,
                s("INSERT INTO Najmanje_Zarade (Op_Id, Sss_Id, Nz_Iznos) SELECT :o, MIN(Sss_Id), "
                  ":n FROM Stepen_Skolske_Spreme"),
                {{s("o"), op}, {s("n"), kNajmanjaOD}});
    // Each round needs the id that the insert before it returned: person, then employment, then
    // salary. Every third employee is flagged under 30 (r = 0, 3, 6 and so on, 167 of 500).
    // Rad_Osnivac is left to its column default, while the raw query counts only rows where it is
    // 0.
    for (int r = 0; r < gPlataOD; ++r) {
        const int fl = Sql::skalar(db,
                                   s("INSERT INTO Fizicka_Lica (FL_PREZIME, FL_IME) VALUES (:p, "
                                     "'Ana') RETURNING Fl_Id"),
                                   {{s("p"), s("Radnik %1").arg(r)}})
                           .toInt();
        const int rad = Sql::skalar(db,
                                    s("INSERT INTO Radi (Kom_Id, Fl_Id, Rad_Red_Br, "
                                      "Rad_Mladji_Od_30) VALUES (1, :f, :r, :m) RETURNING Rad_Id"),
                                    {{s("f"), fl}, {s("r"), r + 1}, {s("m"), r % 3 == 0 ? -1 : 0}})
                            .toInt();
        Sql::izvrsi(db, s("INSERT INTO Plate (Op_Id, Rad_Id, Plt_Proknjizeno) VALUES (:o, :r, -1)"),
                    {{s("o"), op}, {s("r"), rad}});
    }
    // Gross from 30,000.37 up by 3.333 × 210 a salary, so the three bands each take some.
    Sql::izvrsi(db,
                s("INSERT INTO Stavke_Plata (Plt_Id, Sop_Id, Splt_Casova, Splt_Dinara) SELECT "
                  "p.Plt_Id, sh.Sop_Id, 3.333, CASE WHEN sh.Sop_Element = 'UKUPNA_BRUTO_ZARADA' "
                  "THEN 30000.37 + 699.93 * (p.Plt_Id % :n) ELSE 99.99 * sh.Sop_Id + p.Plt_Id % "
                  "97 + 0.01 END FROM Plate p CROSS JOIN Shema_Obracuna_Plata sh WHERE p.Op_Id = "
                  ":o"),
                {{s("o"), op}, {s("n"), gPlataOD}});
    t.Potvrdi();
    return op;
}

// The print call hands back no form, so the open previews are found among the application's
// top-level widgets. Hidden ones are left out. The pointers are borrowed and go stale once a
// preview is closed and deleted.
std::vector<Izv_Opsti*> pregledi() {
    std::vector<Izv_Opsti*> v;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<Izv_Opsti*>(w); p && p->isVisible()) v.push_back(p);
    return v;
}

// No event loop runs between the rounds, so a deletion that close() has only posted would stay
// pending; sending the DeferredDelete events carries it out at once. The list is complete before
// the first close, so closing does not disturb the walk.
void zatvoriPreglede() {
    for (Izv_Opsti* p : pregledi()) p->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

bool meriODNovi(const Motor& m) {
    BrojacPoruka poruke;
    QSqlDatabase db = otvoriGlavnu(m, "odnovi");
    // The session's firm must be the Kom_Id that napuniOD writes its rows under.
    sesija().lngKomId = 1;
    const int op = napuniOD(db);
    analiziraj(db);
    std::vector<double> od, sirovo;
    int strana = 0, grupa = 0;
    std::size_t prikazano = 0;
    for (int k = 0; k < kKrugovaOD; ++k) {
        // Runs before the clock starts, so clearing up is not measured and the count below sees
        // this round's form alone.
        zatvoriPreglede();
        QElapsedTimer tm;
        tm.start();
        clsStampa st;
        int id = op;
        bool osnivaci = false;
        st.Odstampaj_OD_Novi(id, osnivaci);
        const auto v = pregledi();
        prikazano = v.size();
        // The page count is asked for before the clock is read, so the work of getting it belongs
        // to the measured time. With no preview or several, v[0] is not touched and the 0 pages
        // make the check after the loop fail.
        strana = prikazano == 1 ? v[0]->rptIzvor->brojStrana() : 0;
        od.push_back(sekundi(tm));
        tm.restart();
        grupa = sirovUpit(db, QLatin1String(kSirovoOD),
                          {{s("o"), op}, {s("nz"), kNajmanjaOD}, {s("gornja"), 5 * kProsekOD}});
        sirovo.push_back(sekundi(tm));
    }
    // The last round's preview is still open here and goes before the database is closed.
    zatvoriPreglede();
    zatvoriGlavnu(db);
    // The values are those of the last round. grupa counts pairs of band and element, so even one
    // element present in all three bands would give 3.
    if (prikazano != 1 || strana < 1 || grupa < 3 || poruke.broj) {
        std::fprintf(stderr, "%s: PP OD: %zu pregleda, %d strana, %d grupa, %d poruka\n", m.ime,
                     prikazano, strana, grupa, poruke.broj);
        return false;
    }
    // The ratio is only printed: 0.30 s against 0.10 s shows 3.00, over the goal, and the function
    // still returns true.
    const double a = medijana(od), b = medijana(sirovo);
    std::printf("%s: PP OD obracuna (%d plata): %.4f s, sirovo %.4f s, odnos %.2f (cilj <= 2)\n",
                m.ime, gPlataOD, a, b, a / b);
    return true;
}

}  // namespace zorel::bench
