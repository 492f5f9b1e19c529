// The articles on 50,000 rows of the active firm, on the database the folder's benchmark main
// opens: the chooser's list read and the look-ups by barcode (Rob_Bar_Kod alone, and with the extra
// barcodes). The articles are written once, before the first of these benchmarks runs
// (bench/masterdata/Roba.h).

#include "bench/masterdata/Roba.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/clsRoba.h"

#include <benchmark/benchmark.h>
#include <QSqlQuery>

#include <random>

using namespace zorel;

namespace {

using bench::barKod;
using bench::dodatniBarKod;
using bench::kArtikala;
using bench::pripremi;

// The chooser's list: the firm's articles with the columns it shows and gives back, in code
// order; read each time (a price changed before it), not the kept one.
void BM_RobaCitanjeListe(benchmark::State& state) {
    if (!pripremi(state)) return;
    clsRoba roba;
    for (auto _ : state) {
        state.PauseTiming();
        if (!bench::izmeniCenu(modBaza::cnBaza())) {
            state.SkipWithError("izmena cene nije uspela");
            return;
        }
        state.ResumeTiming();
        roba.NapuniListuZaIzborRobe();
        if (roba.rsLista.RecordCount() < kArtikala) {
            state.SkipWithError("lista nije procitana");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kArtikala);
}

// DajRobId by barcode: in turn one of the main column and one that stands only among the
// extra barcodes.
void BM_RobaPoBarKodu(benchmark::State& state) {
    if (!pripremi(state)) return;
    clsRoba roba;
    int i = 0;
    for (auto _ : state) {
        const int r = 1 + (i * 37) % kArtikala;
        const QString kod =
            i++ % 2 ? dodatniBarKod(10 * (1 + r % (kArtikala / 10))) : barKod(r % 5 ? r : r + 1);
        benchmark::DoNotOptimize(roba.DajRobId(QString(), QString(), kod));
    }
}

void BM_RobaPoBarKoduGlavnom(benchmark::State& state) {
    if (!pripremi(state)) return;
    clsRoba roba;
    int i = 0;
    for (auto _ : state) {
        int r = 1 + (i++ * 37) % kArtikala;
        if (r % 5 == 0) ++r;
        benchmark::DoNotOptimize(roba.DajRobIdPoBarkodu(barKod(r)));
    }
}

BENCHMARK(BM_RobaCitanjeListe)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RobaPoBarKodu)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RobaPoBarKoduGlavnom)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
