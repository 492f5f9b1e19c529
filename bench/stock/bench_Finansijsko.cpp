// The financial stock view's maintenance at size: one location, 5,000 articles, 300,000
// movements. "Osvezavanje svih kartica" (one transaction per article) against the same reads
// and writes done raw with the same commits (and, shown beside, in one transaction), all ending
// with the same positions and lines; then the average-price correction maker over every
// position against its inserts done raw.
#include "bench/SiroviUpisi.h"
#include "bench/stock/Kartica.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Upisnik.h"
#include "stock/kartica/BezCekanjaDiska.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/lager/FinansijskoLagera.h"
#include "stock/lager/PregledLagera.h"
#include "stock/pozicije/clsSLG.h"

#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <vector>
#include "data/Tekst.h"

namespace zorel::bench {
namespace {

// Every fourth movement is a delivery note; issues carry a value of 7 a unit.
void izvor() {
    Zamene zamene;
    // The row shape comes from Bench_Rekon by constants and NULLs where the bench has no data; an
    // issue of 3 units, for example, goes out with a Nab_Vred_Izl of 21. The rekonstrukcija part
    // names the table, its key and the column that takes an issue's price. The same key, BFIN, has
    // to be passed to odjavi at the end.
    IzvoriKartice::registruj(
        s("BFIN"),
        {.upit = s("SELECT Zlg_Id, NULL AS Mag_Id, Rob_Id, Br_Id AS ID, 'BFIN' AS Dnev_Dok, "
                   "Br_Red_Br AS Dnev_Red_Br, CASE WHEN Br_Id % 4 = 0 THEN 'Otpremnica' ELSE "
                   "'Racun' END AS Dnev_Opis, NULL AS Dok_Id, NULL AS Pl_Id, Br_Datum AS Datum, "
                   "'1' AS Br_Dok, Kol_Ul, Kol_Izl, Br_Cena AS Pros_cen, Nab_Vred_Ul, Kol_Izl * 7 "
                   "AS Nab_Vred_Izl, 0 AS Prod_Cen, 0 AS Prod_Vred_Ul, 0 AS Prod_Vred_Izl FROM "
                   "Bench_Rekon"),
         .rekonstrukcija = {
             .tabela = s("Bench_Rekon"), .kljuc = s("Br_Id"), .cenaIzlaza = s("Br_Cena")}});
}

// The same refresh written raw: per article its movements in posting order, each delivery
// note's price and the position's totals; a commit per article (on SQLite's log without
// waiting for the disk, as the refresh does), or all in one transaction.
void sirovoBenchFinansijsko(const QSqlDatabase& db, const Podaci& p, int godina, bool poArtiklu) {
    // Held for the whole function, so both commit modes run under the same disk setting and its
    // release falls inside the caller's timing.
    const BezCekanjaDiska disk;
    // Later calls pick these statements by position: 0 reads an article's movements, 1 sets a
    // movement's price, 2 sets a position's totals. Reordering the list means changing those
    // numbers too.
    SiroviUpisi u(db, {"SELECT Br_Id, Kol_Ul, Kol_Izl, Nab_Vred_Ul, Kol_Izl * 7 FROM Bench_Rekon "
                       "WHERE Zlg_Id = ? AND Rob_Id = ? AND Br_Datum >= ? AND Br_Datum < ? "
                       "ORDER BY Br_Red_Br, Kol_Izl, Br_Id",
                       "UPDATE Bench_Rekon SET Br_Cena = ? WHERE Br_Id = ?",
                       "UPDATE Stv_Lag SET Slg_Kol_Ul = ?, Slg_Kol_Izl = ?, Slg_Pros_Cen = ?, "
                       "Slg_Nab_Vred_Ul = ?, Slg_Nab_Vred_Izl = ? WHERE Slg_Id = ?"});
    // The year is a half-open range, from midnight on 1 January up to but not including the next 1
    // January, so a movement late on 31 December still counts.
    const QVariant od = QDateTime(QDate(godina, 1, 1), QTime()),
                   doDana = QDateTime(QDate(godina + 1, 1, 1), QTime());
    if (!poArtiklu) u.zapocni();
    // p.robe and p.pozicije are parallel: the same index gives an article and its position's row.
    for (size_t a = 0; a < p.robe.size(); ++a) {
        if (poArtiklu) u.zapocni();
        // Totals start from zero for each article and are never read back from Stv_Lag, so the
        // result depends only on the movements.
        double ku = 0, ki = 0, nu = 0, ni = 0, prosek = 0;
        std::vector<std::pair<int, double>> izlazi;
        for (const auto& r : u.citaj(0, {p.lager, p.robe[a], od, doDana}, 5)) {
            const int id = r[0].toInt();
            const double vu = r[3].toDouble(), vi = r[4].toDouble();
            ku += r[1].toDouble();
            ki += r[2].toDouble();
            nu += vu;
            ni += vi;
            // Only a row with inbound value moves the average, and its own amounts are already in
            // the totals. Receive 10 for 100 and it is 10; an issue of 4 worth 28 leaves it alone;
            // receive 4 more for 48 and it becomes (148 - 28) / (14 - 4) = 12. A zero balance
            // gives 0 instead of a division by zero.
            if (vu != 0) prosek = ku - ki != 0 ? (nu - ni) / (ku - ki) : 0;
            // A delivery note takes the average as it stands at its place in the order, so later
            // receipts don't change it. Prices are gathered here and written once the reading is
            // over.
            if (vi != 0 && id % 4 == 0) izlazi.emplace_back(id, prosek);
        }
        for (const auto& [id, c] : izlazi) u.upisi(1, {c, id});
        // Runs for an article without movements too, which sets its position to zeros.
        u.upisi(2, {ku, ki, prosek, nu, ni, p.pozicije[a]});
        if (poArtiklu) u.potvrdi();
    }
    if (!poArtiklu) u.potvrdi();
}

// The correction's header and one line per position, raw.
void sirovaIspravka(const QSqlDatabase& db, const Podaci& p, const RecordSet& redovi) {
    SiroviUpisi u(db, {"INSERT INTO Zag_Ispravka (Kom_Id, Zlg_Id, Zispr_Red_Br, Zispr_Br_Dok, "
                       "Zispr_Datum) VALUES (1, ?, 1, 'ispravka', ?) RETURNING Zispr_Id",
                       "INSERT INTO Stv_Ispravka (Zispr_Id, Rob_Id, Sispr_Red_Br, Sispr_Kol_Ul, "
                       "Sispr_Kol_Izl, Sispr_Pros_Cena, Sispr_Vred_Ul, Sispr_Vred_Izl, "
                       "Sispr_Prod_Vred_Ul, Sispr_Prod_Vred_Izl) VALUES (?, ?, ?, 0, 0, 0, 0, ?, "
                       "0, 0)"});
    u.zapocni();
    // The header goes in first because each line needs its generated Zispr_Id.
    const QVariant z = u.vrednost(0, {p.lager, QDateTime(QDate(2030, 12, 31), QTime(0, 0))});
    // The walk moves the cursor and redovi is const, so it runs on a clone.
    RecordSet rs = redovi.Clone();
    int brojac = 0;
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
        // Counts every position, also those that get no line, so line numbers can have gaps: if
        // the second of three needs nothing, the lines are 1 and 3.
        ++brojac;
        bool treba = false;
        // The value and the decision whether a line is needed come from PregledLagera itself, so
        // the raw side doesn't carry a second copy of the formula.
        const double v =
            PregledLagera::VrednostStavke(PregledLagera::VrstaIspravke::ProsecneCene, rs, &treba);
        if (treba) u.upisi(1, {z, rs.value(s("Rob_Id")), brojac, v});
    }
    u.potvrdi();
}

// Flattens the state into one list so two runs can be compared index by index: five numbers per
// position, in Slg_Id order, then one sum of the issues' prices. Two positions give 11 numbers.
// The fixed order is what makes the comparison valid.
std::vector<double> stanja(const QSqlDatabase& db) {
    std::vector<double> r;
    RecordSet rs = Sql::upit(
        db, s("SELECT Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl "
              "FROM Stv_Lag ORDER BY Slg_Id"));
    for (; !rs.Eof(); rs.MoveNext())
        for (int j = 0; j < 5; ++j) r.push_back(rs.value(j).toDouble());
    RecordSet c = Sql::upit(db, s("SELECT SUM(Br_Cena) FROM Bench_Rekon WHERE Kol_Izl <> 0"));
    r.push_back(c.value(0).toDouble());
    return r;
}

// The tolerance is relative to b but never below one millionth: around 2,000,000 a difference of 2
// passes, around 0.5 only 0.000001. This absorbs rounding from summing in a different way. Lists
// of different length are never equal.
bool isti(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 1e-6 * std::max(1.0, std::fabs(b[i]))) return false;
    return true;
}

}  // namespace

// Returns false when results disagree or a std::exception is caught inside the try block; the
// cleanup after it runs in both cases.
bool izmeriFinansijsko(const char* motor, const std::function<QString(const char*)>& novaBaza) {
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), novaBaza("finansijsko"));
    // Company 1 matches the Kom_Id that the raw correction header writes as a literal.
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    const QSqlDatabase db = modBaza::cnBaza();
    bool ok = true;
    try {
        const int godina = QDate::currentDate().year();
        const Podaci p = napuni(db, godina);
        izvor();
        IzvoriKartice::obnovi(db);
        // Clears what a refresh writes, so that a run can't pass the check on its predecessor's
        // results. Prices of rows without an outgoing quantity stay, since no run rewrites them.
        const auto ponisti = [&] {
            Sql::izvrsi(db, s("UPDATE Stv_Lag SET Slg_Kol_Ul = 0, Slg_Kol_Izl = 0, Slg_Pros_Cen "
                              "= 0, Slg_Nab_Vred_Ul = 0, Slg_Nab_Vred_Izl = 0"));
            Sql::izvrsi(db, s("UPDATE Bench_Rekon SET Br_Cena = 0 WHERE Kol_Izl <> 0"));
        };
        QElapsedTimer tm;
        tm.start();
        // The run in one transaction comes first and its end state becomes the reference for the
        // other two. Time is always read before stanja, so the checking queries aren't counted.
        sirovoBenchFinansijsko(db, p, godina, false);
        const double rawJedna = double(tm.nsecsElapsed()) / 1e9;
        const std::vector<double> ocekivano = stanja(db);
        ponisti();
        tm.restart();
        sirovoBenchFinansijsko(db, p, godina, true);
        const double raw = double(tm.nsecsElapsed()) / 1e9;
        const bool sirovaIsta = isti(stanja(db), ocekivano);
        ponisti();
        tm.restart();
        // Counts articles whose refresh returned false; the loop goes on, and a single one is
        // enough to fail the comparison.
        int palih = 0;
        {
            // The same setting as in the raw function, in a block of its own so that it ends
            // before the time is read, as it does there.
            const BezCekanjaDiska disk;
            for (const int rob : p.robe)
                if (!FinansijskoLagera::OsveziKarticu(p.lager, rob, godina)) ++palih;
        }
        const double nase = double(tm.nsecsElapsed()) / 1e9;
        if (palih != 0 || !sirovaIsta || !isti(stanja(db), ocekivano)) {
            std::fprintf(stderr, "%s: osvezavanje i sirov upis se ne slazu (%d palih)\n", motor,
                         palih);
            ok = false;
        } else {
            std::printf("%s: osvezavanje kartica, %d artikala\n", motor, int(p.robe.size()));
            std::printf(
                "  Osvezavanje svih kartica: %8.3f s, sirovo sa istim potvrdama (artikal po "
                "transakciji) %8.3f s: odnos %.2f; cilj <= 3\n"
                "  (sirovo u jednoj transakciji %8.3f s: odnos %.2f)\n",
                nase, raw, nase / raw, rawJedna, nase / rawJedna);
        }

        // Every position's average a cent off: a line for each.
        Sql::izvrsi(db, s("UPDATE Stv_Lag SET Slg_Pros_Cen = Slg_Pros_Cen + 0.01 WHERE "
                          "Slg_Kol_Ul <> Slg_Kol_Izl"));
        clsSLG slg;
        slg.NapuniListu(p.lager);
        // Both correction runs work from this one list, read after the averages were shifted.
        const RecordSet redovi = slg.rsLista.Clone();
        tm.restart();
        sirovaIspravka(db, p, redovi);
        const double rawIsp = double(tm.nsecsElapsed()) / 1e9;
        // Counted before the maker runs, because it adds its lines to the same table and a later
        // count would mix the two.
        const int sirovih = Sql::skalar(db, s("SELECT COUNT(*) FROM Stv_Ispravka")).toInt();
        tm.restart();
        const PregledLagera::Ispravka isp =
            PregledLagera::NapraviIspravku(PregledLagera::VrstaIspravke::ProsecneCene, p.lager,
                                           redovi, QDateTime(QDate(2030, 12, 31), QTime(0, 0)));
        const double naseIsp = double(tm.nsecsElapsed()) / 1e9;
        // Compares the number of lines and asks for a real header id; the lines' values aren't
        // compared here.
        if (isp.stavki != sirovih || isp.zisprId <= 0) {
            std::fprintf(stderr, "%s: ispravka %d stavki, sirovo %d (%s)\n", motor, isp.stavki,
                         sirovih, qPrintable(isp.greska));
            ok = false;
        } else {
            std::printf(
                "  Pravljenje ispravke za prosecne cene (%d stavki): %8.3f s, sirovo %8.3f s: "
                "odnos %.2f; cilj <= 3\n",
                isp.stavki, naseIsp, rawIsp, naseIsp / rawIsp);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", motor, e.what());
        ok = false;
    }
    // Reached after a failure as well, so neither the registered source nor the open connection is
    // left for the next measurement.
    IzvoriKartice::odjavi(s("BFIN"));
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

}  // namespace zorel::bench
