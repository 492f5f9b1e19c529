// The accounting depreciation over the fixed assets' data of bench_OsnovnaSredstva: a month's
// run (January after the five years of lines) over every asset, each with 0 to 5 activities of
// that month, against its lines inserted raw in one transaction (goal within 3 times; the data
// calls per asset reported); the periodic list by account and unit of a year against its raw
// aggregate (goal within 2 times). The tax book: a first run over every asset in five tax groups
// (group I asset by asset, four pooled groups) and a second a year later, each header added with
// its lines formed, against their lines inserted raw in one transaction (goal within 3 times;
// beside it the same lines raw in one transaction per header, as each run commits its own).

#include "assets/obracun/clsSOOS_BUS.h"
#include "assets/obracun/clsZOOS_BUS.h"
#include "bench/ledger/Priprema.h"
#include "core/modBaza.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/TestKuka.h"
#include "data/Transakcija.h"

#include <benchmark/benchmark.h>

#include <array>
#include <optional>
#include <vector>

namespace zorel {
namespace {

const QDate kMesecObracuna(2026, 1, 31);

int brojSredstavaObracuna() {
    return Sql::skalar(modBaza::cnBaza(), s("SELECT COUNT(*) FROM Osnovna_Sredstva")).toInt();
}

// Once: the headers' months from their lines, and asset i's i % 6 activities of January
// (unposted, so the state the other measurements read stays as it was).
void pripremiObracun() {
    static bool gotovo = false;
    if (gotovo) return;
    gotovo = true;
    const QSqlDatabase db = modBaza::cnBaza();
    Transakcija t(db);
    Sql::izvrsi(db,
                s("UPDATE Zaglavlja_Obracuna_OS SET Zoos_Mesec = (SELECT MAX(s.Soos_Do) "
                  "FROM Stavke_Obracuna_OS s WHERE s.Zoos_Id = Zaglavlja_Obracuna_OS.Zoos_Id)"));
    const QVariant taos = Sql::skalar(
        db, s("SELECT MIN(Taos_Id) FROM Tipovi_Aktivnosti_OS WHERE Taos_Naziv = 'Nabavka'"));
    bench::SirovUpis akt(db, s("INSERT INTO Aktivnosti_OS (Taos_Id, Os_Id, Aos_Datum, "
                               "Aos_Kolicina, Aos_Vrednost, Aos_Proknjizeno) "
                               "VALUES (?, ?, ?, 0, 10.01, 0)"));
    RecordSet os = Sql::upit(db, s("SELECT Os_Id FROM Osnovna_Sredstva ORDER BY Os_Id"));
    for (int i = 0; !os.Eof(); os.MoveNext(), ++i)
        for (int k = 0; k < i % 6; ++k)
            akt.izvrsi({taos, os.value(0), QDate(2026, 1, 2 + 4 * k).startOfDay()});
    t.Potvrdi();
}

void obrisiObracun(int zoosId) {
    const QSqlDatabase db = modBaza::cnBaza();
    Sql::izvrsi(db, s("DELETE FROM Stavke_Obracuna_OS WHERE Zoos_Id = :z"), {{s("z"), zoosId}});
    Sql::izvrsi(db, s("DELETE FROM Zaglavlja_Obracuna_OS WHERE Zoos_Id = :z"), {{s("z"), zoosId}});
}

void BM_ObracunMeseca(benchmark::State& state) {
    pripremiObracun();
    const int n = brojSredstavaObracuna();
    const ZaglavljeObracunaOS z{.lngVroId = 2,
                                .lngRbr = 999,
                                .strBrDok = s("1/26"),
                                .dtMesec = kMesecObracuna.startOfDay(),
                                .dtDatum = kMesecObracuna.startOfDay()};
    double tacaka = 0;
    for (auto _ : state) {
        TestKuka::resetuj();
        const int id = clsZOOS_BUS().DodajObracun(z, 0);
        tacaka = TestKuka::brojTacaka();
        state.PauseTiming();
        const int linija =
            Sql::skalar(modBaza::cnBaza(),
                        s("SELECT COUNT(*) FROM Stavke_Obracuna_OS WHERE Zoos_Id = :z"),
                        {{s("z"), id}})
                .toInt();
        obrisiObracun(id);
        state.ResumeTiming();
        if (id <= 0 || linija < n / 2) return state.SkipWithError("obracun");
    }
    state.counters["poziva_po_sredstvu"] = tacaka / n;
    state.SetItemsProcessed(state.iterations() * n);
}

// Raw: the header and one line per asset written in one transaction.
void BM_ObracunMesecaSirovo(benchmark::State& state) {
    pripremiObracun();
    const QSqlDatabase db = modBaza::cnBaza();
    RecordSet os = Sql::upit(db, s("SELECT Os_Id, Oj_Id, Os_Nabavna_Vrednost FROM "
                                   "Osnovna_Sredstva ORDER BY Os_Red_Br, Os_Id"));
    std::vector<std::array<QVariant, 3>> redovi;
    for (; !os.Eof(); os.MoveNext()) redovi.push_back({os.value(0), os.value(1), os.value(2)});
    const QDateTime od = QDate(2025, 12, 31).startOfDay(), doD = kMesecObracuna.startOfDay();
    for (auto _ : state) {
        Transakcija t(db);
        const int z = Sql::skalar(db,
                                  s("INSERT INTO Zaglavlja_Obracuna_OS (Kom_Id, Vro_Id, "
                                    "Zoos_Rbr, Zoos_Mesec, Zoos_Knjigovodstveni, "
                                    "Zoos_Poreski) VALUES (1, 2, 999, :d, -1, 0) "
                                    "RETURNING Zoos_Id"),
                                  {{s("d"), doD}})
                          .toInt();
        bench::SirovUpis l(db, s("INSERT INTO Stavke_Obracuna_OS (Zoos_Id, Os_Id, Oj_Id, "
                                 "Soos_Rbr, Soos_Od, Soos_Do, Soos_Broj_Meseci, "
                                 "Soos_Nabavna_Vrednost, Soos_Amortizacija, Soos_Kolicina, "
                                 "Soos_Stopa, Soos_Sadasnja_Vrednost) "
                                 "VALUES (?, ?, ?, ?, ?, ?, 1, ?, ?, 1, 12.5, ?)"));
        int rbr = 0;
        for (const auto& r : redovi) {
            const double p = r[2].toDouble();
            l.izvrsi({z, r[0], r[1], ++rbr, od, doD, p, p * 0.125 / 12, p - p * 0.125 / 12});
        }
        t.Potvrdi();
        state.PauseTiming();
        obrisiObracun(z);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * int(redovi.size()));
}

void BM_PeriodicniPoKontimaIOJ(benchmark::State& state) {
    pripremiObracun();
    clsSOOS_BUS b;
    for (auto _ : state) {
        b.IzlistajPoKontimaIOJ_Periodicno(QDate(2025, 1, 1).startOfDay(),
                                          QDate(2025, 12, 31).startOfDay());
        if (!b.rsPregled.IsOpen() || b.rsPregled.RecordCount() < 1)
            return state.SkipWithError("periodicni");
    }
}

void BM_PeriodicniPoKontimaIOJSirovo(benchmark::State& state) {
    pripremiObracun();
    // The same sums with the account's and the unit's names, in the same order.
    const QString sql =
        s("SELECT k.Kon_Id, k.Kon_Konto, k.Kon_Naziv, oj.Oj_Sifra, oj.Oj_Naziv, "
          "SUM(s.Soos_Nabavna_Vrednost), SUM(s.Soos_Otpisana_Vrednost), "
          "SUM(s.Soos_Amortizacija), SUM(s.Soos_Sadasnja_Vrednost) FROM Stavke_Obracuna_OS s "
          "JOIN Zaglavlja_Obracuna_OS z ON z.Zoos_Id = s.Zoos_Id JOIN Osnovna_Sredstva o "
          "ON o.Os_Id = s.Os_Id LEFT JOIN Konta k ON k.Kon_Id = o.Kon_Id "
          "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = s.Oj_Id WHERE z.Kom_Id = 1 AND "
          "z.Zoos_Knjigovodstveni <> 0 AND z.Zoos_Mesec >= :Od AND z.Zoos_Mesec <= :Do "
          "GROUP BY k.Kon_Id, k.Kon_Konto, k.Kon_Naziv, s.Oj_Id, oj.Oj_Sifra, oj.Oj_Naziv "
          "ORDER BY k.Kon_Konto, oj.Oj_Sifra");
    for (auto _ : state)
        if (bench::sirovUpit(modBaza::cnBaza(), sql,
                             {{s("Od"), QDate(2025, 1, 1).startOfDay()},
                              {s("Do"), QDate(2025, 12, 31).startOfDay()}}) < 1)
            return state.SkipWithError("sirovo");
}

// Once: five tax groups, the first of kind 1, each asset in one of them by its id.
std::vector<int> poreskeGrupe() {
    static std::vector<int> grupe;
    if (!grupe.empty()) return grupe;
    const QSqlDatabase db = modBaza::cnBaza();
    Transakcija t(db);
    for (int g = 0; g < 5; ++g)
        grupe.push_back(
            Sql::skalar(db,
                        s("INSERT INTO Amortizacione_Poreske_Grupe (Va_Id, "
                          "Ampgr_Red_Br, Ampgr_Naziv, Ampgr_Stopa) VALUES (:va, :rb, "
                          "'Poreska', :st) RETURNING Ampgr_Id"),
                        {{s("va"), g == 0 ? 1 : 2}, {s("rb"), 101 + g}, {s("st"), 10 + 2.5 * g}})
                .toInt());
    for (int g = 0; g < 5; ++g)
        Sql::izvrsi(db, s("UPDATE Osnovna_Sredstva SET Ampgr_Id = :g WHERE Os_Id % 5 = :k"),
                    {{s("g"), grupe[size_t(g)]}, {s("k"), g}});
    t.Potvrdi();
    return grupe;
}

// A tax header added with its lines formed, as the register adds one (one transaction).
int poreskiObracun(int rbr, const QDate& d) {
    return clsZOOS_BUS().DodajPoreskiObracun({.lngVroId = 2,
                                              .lngRbr = rbr,
                                              .strBrDok = s("P%1").arg(rbr),
                                              .dtMesec = d.startOfDay(),
                                              .dtDatum = d.startOfDay()},
                                             true);
}

void BM_PoreskiObracun(benchmark::State& state) {
    pripremiObracun();
    poreskeGrupe();
    for (auto _ : state) {
        const int prvi = poreskiObracun(998, QDate(2026, 12, 31));
        const int drugi = poreskiObracun(999, QDate(2027, 12, 31));
        state.PauseTiming();
        obrisiObracun(drugi);
        obrisiObracun(prvi);
        state.ResumeTiming();
        if (prvi <= 0 || drugi <= 0) return state.SkipWithError("poreski");
    }
    state.SetItemsProcessed(state.iterations() * 2 * brojSredstavaObracuna());
}

// Raw: each header with a line per asset of group I and one per pooled group, all in one
// transaction; with `poZaglavlju` (measured beside, not the goal's) one transaction per header,
// as each run has its own.
void poreskiSirovo(benchmark::State& state, bool poZaglavlju) {
    pripremiObracun();
    const std::vector<int> grupe = poreskeGrupe();
    const QSqlDatabase db = modBaza::cnBaza();
    RecordSet os = Sql::upit(db,
                             s("SELECT Os_Id, Os_Nabavna_Vrednost FROM Osnovna_Sredstva "
                               "WHERE Ampgr_Id = :g ORDER BY Os_Red_Br, Os_Id"),
                             {{s("g"), grupe[0]}});
    std::vector<std::array<QVariant, 2>> redovi;
    for (; !os.Eof(); os.MoveNext()) redovi.push_back({os.value(0), os.value(1)});
    for (auto _ : state) {
        std::vector<int> zaglavlja;
        std::optional<Transakcija> t(std::in_place, db);
        for (int godina : {2026, 2027}) {
            if (poZaglavlju && !t) t.emplace(db);
            const QDateTime od = QDate(godina - 1, 12, 31).startOfDay(),
                            doD = QDate(godina, 12, 31).startOfDay();
            const int z = Sql::skalar(db,
                                      s("INSERT INTO Zaglavlja_Obracuna_OS (Kom_Id, Vro_Id, "
                                        "Zoos_Rbr, Zoos_Mesec, Zoos_Knjigovodstveni, "
                                        "Zoos_Poreski) VALUES (1, 2, 998, :d, 0, -1) "
                                        "RETURNING Zoos_Id"),
                                      {{s("d"), doD}})
                              .toInt();
            zaglavlja.push_back(z);
            bench::SirovUpis l(db, s("INSERT INTO Stavke_Obracuna_OS (Zoos_Id, Os_Id, Ampgr_Id, "
                                     "Soos_Rbr, Soos_Od, Soos_Do, Soos_Broj_Meseci, "
                                     "Soos_Nabavna_Vrednost, Soos_Amortizacija, Soos_Kolicina, "
                                     "Soos_Stopa, Soos_Sadasnja_Vrednost) "
                                     "VALUES (?, ?, ?, ?, ?, ?, 12, ?, ?, 1, 10, ?)"));
            int rbr = 0;
            for (const auto& r : redovi) {
                const double p = r[1].toDouble();
                l.izvrsi({z, r[0], QVariant(), ++rbr, od, doD, p, p * 0.1, p * 0.9});
            }
            for (size_t g = 1; g < grupe.size(); ++g)
                l.izvrsi({z, QVariant(), grupe[g], int(100 + g), od, doD, 1e6, 1e5, 9e5});
            if (poZaglavlju) {
                t->Potvrdi();
                t.reset();
            }
        }
        if (t) t->Potvrdi();
        state.PauseTiming();
        for (int z : zaglavlja) obrisiObracun(z);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 2 * brojSredstavaObracuna());
}

void BM_PoreskiObracunSirovo(benchmark::State& state) { poreskiSirovo(state, false); }
void BM_PoreskiObracunSirovoPoZaglavlju(benchmark::State& state) { poreskiSirovo(state, true); }

BENCHMARK(BM_ObracunMeseca)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_ObracunMesecaSirovo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_PeriodicniPoKontimaIOJ)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PeriodicniPoKontimaIOJSirovo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PoreskiObracun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PoreskiObracunSirovo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_PoreskiObracunSirovoPoZaglavlju)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace zorel
