// The asset activities over the fixed assets' data of bench_OsnovnaSredstva: "Proknjizi SVE" of
// the register on 1,000 activities of one day, half of a type that first calculates the asset's
// depreciation up to that day (a one-asset calculation made, posted and linked), against the
// same rows written raw in one transaction (the headers, lines and activities' values; goal
// within 3 times; the data calls per activity reported).

#include "assets/aktivnosti/F_Aktivnosti_OS_Lista.h"
#include "bench/ledger/Priprema.h"
#include "core/modBaza.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace zorel {
namespace {

// Shared by the inserted activities, the register's filter and the raw lines, so both benchmarks
// work on the same rows.
const QDate kDanAktivnosti(2026, 3, 31);
// Marks this bench's activities: vratiAktivnosti and proknjizenih select them by Aos_Red_Br from
// this number up, so other activities in the database must stay below it.
constexpr int kPrviRedniBroj = 900000;

struct AktivnostBench {
    QVariant aosId, osId, ojId;
    bool amortizuje;
    // Value of one unit, since each activity takes a quantity of 1.
    double nabavna;
};

// Once: two types (a sale that depreciates first, a write-off) and 1,000 unposted activities of
// one quantity on as many assets, every other one depreciating.
const std::vector<AktivnostBench>& aktivnostiBench() {
    static std::vector<AktivnostBench> v;
    // The filled vector doubles as the "already done" mark; without it the second benchmark would
    // insert the types and activities again.
    if (!v.empty()) return v;
    const QSqlDatabase db = modBaza::cnBaza();
    Transakcija t(db);
    const QVariant prodaja = Sql::skalar(
        db, s("INSERT INTO Tipovi_Aktivnosti_OS (Taos_Naziv, Taos_Smanjuje_Kolicinu, "
              "Taos_Povecava_Kolicinu, Taos_Nabavna_Vrednost, Taos_Otpisana_Vrednost, "
              "Taos_Amortizacija) VALUES ('Prodaja', -1, 0, 0, 0, -1) RETURNING Taos_Id"));
    const QVariant rashod =
        Sql::skalar(db, s("INSERT INTO Tipovi_Aktivnosti_OS (Taos_Naziv, Taos_Smanjuje_Kolicinu, "
                          "Taos_Povecava_Kolicinu, Taos_Nabavna_Vrednost, Taos_Otpisana_Vrednost, "
                          "Taos_Amortizacija) VALUES ('Otpis', -1, 0, 0, 0, 0) RETURNING Taos_Id"));
    RecordSet os = Sql::upit(db, s("SELECT Os_Id, Oj_Id, Os_Nabavna_Vrednost, Os_Kolicina FROM "
                                   "Osnovna_Sredstva WHERE Os_Do_5g = 0 ORDER BY Os_Id"));
    // Read in full before anything is inserted, because the step below needs the number of assets.
    std::vector<std::array<QVariant, 4>> sredstva;
    for (; !os.Eof(); os.MoveNext())
        sredstva.push_back({os.value(0), os.value(1), os.value(2), os.value(3)});
    const int n = std::min<int>(1000, int(sredstva.size()));
    // Spreads the activities over the whole list instead of taking its start. With 10,000 assets
    // the step is 10 and the indexes run 0, 10, ... 9990; with 2,500 it is 2, up to 1998; with 600
    // each asset is taken once.
    const size_t korak = std::max<size_t>(1, sredstva.size() / size_t(n));
    bench::SirovUpis akt(db, s("INSERT INTO Aktivnosti_OS (Taos_Id, Os_Id, Oj_Id, Aos_Red_Br, "
                               "Aos_Datum, Aos_Kolicina, Aos_Proknjizeno) "
                               "VALUES (?, ?, ?, ?, ?, 1, 0) RETURNING Aos_Id"));
    for (int k = 0; k < n; ++k) {
        const auto& o = sredstva[size_t(k) * korak];
        const bool amortizuje = k % 2 == 0;
        const qint64 id = akt.izvrsi({amortizuje ? prodaja : rashod, o[0], o[1], kPrviRedniBroj + k,
                                      kDanAktivnosti.startOfDay()});
        // A quantity that is Null or 0 reads as 0 and is raised to 1, which avoids dividing by
        // zero. An asset of 120,000 with 4 pieces gives 30,000.
        v.push_back({id, o[0], o[1], amortizuje, o[2].toDouble() / std::max(1, o[3].toInt())});
    }
    t.Potvrdi();
    // Gives the planner statistics that include the new rows, before anything is timed.
    Sql::izvrsi(db, s("ANALYZE"));
    return v;
}

// The activities unposted again, their calculations gone.
void vratiAktivnosti() {
    const QSqlDatabase db = modBaza::cnBaza();
    Transakcija t(db);
    const Sql::Vezivanja od{{s("r"), kPrviRedniBroj}};
    // A temporary table lasts as long as the connection, so on the second call it is still there:
    // hence IF NOT EXISTS, and the DELETE that empties it.
    Sql::izvrsi(db,
                s("CREATE TEMPORARY TABLE IF NOT EXISTS z_bench (Zoos_Id INTEGER PRIMARY KEY)"));
    Sql::izvrsi(db, s("DELETE FROM z_bench"));
    // The ids are set aside before the UPDATE clears Zoos_Id, as afterwards nothing would tie the
    // calculations to these activities. Activities without a calculation must be left out: given
    // NULL, an INTEGER PRIMARY KEY makes up an id on SQLite and refuses the row on PostgreSQL.
    Sql::izvrsi(db,
                s("INSERT INTO z_bench SELECT Zoos_Id FROM Aktivnosti_OS WHERE Aos_Red_Br >= :r "
                  "AND Zoos_Id IS NOT NULL"),
                od);
    Sql::izvrsi(db,
                s("UPDATE Aktivnosti_OS SET Aos_Proknjizeno = 0, Aos_Nabavna_Vrednost = 0, "
                  "Aos_Otpisana_Vrednost = 0, Zoos_Id = NULL WHERE Aos_Red_Br >= :r"),
                od);
    // Lines go before their headers, and both after the activities have let go of them, so no row
    // points to a deleted header.
    Sql::izvrsi(db, s("DELETE FROM Stavke_Obracuna_OS WHERE Zoos_Id IN (SELECT Zoos_Id FROM "
                      "z_bench)"));
    Sql::izvrsi(db, s("DELETE FROM Zaglavlja_Obracuna_OS WHERE Zoos_Id IN (SELECT Zoos_Id FROM "
                      "z_bench)"));
    t.Potvrdi();
}

int proknjizenih() {
    return Sql::skalar(modBaza::cnBaza(),
                       s("SELECT COUNT(*) FROM Aktivnosti_OS WHERE Aos_Red_Br >= :r AND "
                         "Aos_Proknjizeno <> 0"),
                       {{s("r"), kPrviRedniBroj}})
        .toInt();
}

void BM_ProknjiziSveAktivnosti(benchmark::State& state) {
    const int n = int(aktivnostiBench().size());
    double tacaka = 0;
    for (auto _ : state) {
        // Resetting the data, building and showing the form, and closing it stay outside the time;
        // ProknjiziSve alone is measured.
        state.PauseTiming();
        vratiAktivnosti();
        F_Aktivnosti_OS_Lista f;
        f.dtOd = f.dtDo = kDanAktivnosti.startOfDay();
        f.Show();
        // The register must list exactly the bench's activities: another one on that day would be
        // posted too and distort the figures per activity.
        if (f.brojRedova() != n) return state.SkipWithError("lista");
        TestKuka::resetuj();
        state.ResumeTiming();
        f.ProknjiziSve();
        state.PauseTiming();
        // Read before proknjizenih runs its own query, so the count covers the posting alone.
        tacaka = TestKuka::brojTacaka();
        f.close();
        const bool sve = proknjizenih() == n;
        state.ResumeTiming();
        if (!sve) return state.SkipWithError("knjizenje");
    }
    // tacaka holds the last pass only, so it is divided by n and not by the iterations: 3,500
    // calls for 1,000 activities give 3.5.
    state.counters["poziva_po_aktivnosti"] = tacaka / n;
    state.SetItemsProcessed(state.iterations() * n);
}

// Raw: per depreciating activity its header and line, and every activity's values and mark, in
// one transaction.
void BM_ProknjiziSveAktivnostiSirovo(benchmark::State& state) {
    const std::vector<AktivnostBench>& akt = aktivnostiBench();
    const QSqlDatabase db = modBaza::cnBaza();
    const QDateTime dan = kDanAktivnosti.startOfDay(), od = QDate(2025, 12, 31).startOfDay();
    for (auto _ : state) {
        state.PauseTiming();
        vratiAktivnosti();
        state.ResumeTiming();
        // Opened after the clock resumes, so preparing the three statements and the commit count
        // as part of the raw time.
        Transakcija t(db);
        bench::SirovUpis z(db, s("INSERT INTO Zaglavlja_Obracuna_OS (Kom_Id, Vro_Id, Zoos_Rbr, "
                                 "Zoos_Br_Dok, Zoos_Mesec, Zoos_Datum, Zoos_Knjigovodstveni, "
                                 "Zoos_Poreski, Zoos_Proknjizeno) VALUES (1, 1, ?, ?, ?, ?, -1, "
                                 "0, -1) RETURNING Zoos_Id"));
        bench::SirovUpis l(db, s("INSERT INTO Stavke_Obracuna_OS (Zoos_Id, Os_Id, Oj_Id, "
                                 "Soos_Rbr, Soos_Od, Soos_Do, Soos_Broj_Meseci, "
                                 "Soos_Nabavna_Vrednost, Soos_Otpisana_Vrednost, "
                                 "Soos_Amortizacija, Soos_Kolicina, Soos_Stopa, "
                                 "Soos_Sadasnja_Vrednost) VALUES (?, ?, ?, 1, ?, ?, 3, ?, 0, ?, 1, "
                                 "12.5, ?) RETURNING Soos_Id"));
        bench::SirovUpis a(db, s("UPDATE Aktivnosti_OS SET Aos_Proknjizeno = -1, "
                                 "Aos_Nabavna_Vrednost = ?, Aos_Otpisana_Vrednost = ?, "
                                 "Zoos_Id = ? WHERE Aos_Id = ?"));
        int rbr = 100000;
        for (const AktivnostBench& x : akt) {
            // A yearly rate of 12.5% for 3 months: 120,000 gives 3,750, leaving 116,250. The
            // line's INSERT has the same 3 and 12.5 as literals, so they change together.
            const double amort = x.nabavna * 0.125 * 3 / 12;
            // Stays Null for a write-off, which leaves its Zoos_Id empty. For the others the
            // header comes first, as the line and the activity both need its id.
            QVariant zoos;
            if (x.amortizuje) {
                ++rbr;
                zoos = z.izvrsi({rbr, QString(QString::number(rbr) + s("/27")), dan, dan});
                l.izvrsi({zoos, x.osId, x.ojId, od, dan, QVariant(x.nabavna), QVariant(amort),
                          QVariant(x.nabavna - amort)});
            }
            a.izvrsi({QVariant(x.nabavna), QVariant(x.amortizuje ? amort : 0.0), zoos, x.aosId});
        }
        t.Potvrdi();
    }
    state.SetItemsProcessed(state.iterations() * int(akt.size()));
}

// Wall time is used because on PostgreSQL the server does much of the work, which this process's
// CPU time would miss.
BENCHMARK(BM_ProknjiziSveAktivnosti)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_ProknjiziSveAktivnostiSirovo)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

}  // namespace
}  // namespace zorel
