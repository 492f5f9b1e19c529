// Building the main window's menu tree from the process list: 1,000 processes in a random tree
// at most four levels deep, read from the record set and walked into nodes.

#include "core/glavni/StabloMenija.h"
#include "core/procesi/clsProcesi.h"
#include "data/RecordSet.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace zorel;

namespace {

RecordSet listaProcesa(int broj) {
    RecordSet rs = clsProcesi::PraznaLista();
    std::mt19937 g(20240612u);
    const auto slucajan = [&](unsigned n) { return int(g() % n); };
    std::vector<int> roditelj(size_t(broj) + 1, 0), dubina(size_t(broj) + 1, 0),
        deca(size_t(broj) + 1, 0);
    std::vector<bool> vidljiv(size_t(broj) + 1, true);
    for (int id = 1; id <= broj; ++id) {
        // A parent among the earlier processes that are not yet at the fourth level, or the top.
        int r = 0;
        if (id > 8 && slucajan(10) != 0) {
            r = 1 + slucajan(unsigned(id - 1));
            while (r != 0 && dubina[size_t(r)] >= 4) r = roditelj[size_t(r)];
        }
        roditelj[size_t(id)] = r;
        dubina[size_t(id)] = r == 0 ? 1 : dubina[size_t(r)] + 1;
        vidljiv[size_t(id)] = slucajan(20) != 0;
        if (r != 0 && vidljiv[size_t(id)]) ++deca[size_t(r)];
    }
    // The list comes ordered by parent, as the procedure returns it.
    std::vector<int> redosled(static_cast<size_t>(broj));
    for (int i = 0; i < broj; ++i) redosled[size_t(i)] = i + 1;
    std::shuffle(redosled.begin(), redosled.end(), g);
    rs.rezervisi(broj);
    for (int id : redosled)
        rs.dodajRed({id, roditelj[size_t(id)], QStringLiteral("Proces %1").arg(id),
                     deca[size_t(id)] ? QString() : QStringLiteral("Show"),
                     slucajan(6) == 0 ? 0 : 1 + slucajan(40), 0, QString(),
                     vidljiv[size_t(id)] ? -1 : 0, id, QStringLiteral("F_Forma_%1").arg(id % 50), 0,
                     0, deca[size_t(id)], QVariant(), QVariant()});
    rs.zavrsiUcitavanje();
    return rs;
}

void BM_StabloMenija(benchmark::State& state) {
    const RecordSet rs = listaProcesa(int(state.range(0)));
    size_t cvorova = 0;
    for (auto _ : state) {
        const StabloMenija::Izvor izvor = StabloMenija::Procitaj(rs);
        const auto cvorovi = StabloMenija::Napravi(izvor, 0);
        cvorova = cvorovi.size();
        benchmark::DoNotOptimize(cvorovi.data());
    }
    state.counters["cvorova"] = double(cvorova);
}

}  // namespace

BENCHMARK(BM_StabloMenija)->Arg(1000)->Unit(benchmark::kMillisecond);
