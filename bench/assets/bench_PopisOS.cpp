// The asset stocktaking over the fixed assets' data of bench_OsnovnaSredstva: the transfer of the
// book state (every ordinary asset of status 1 with a quantity today, read through the state
// list by accounts, the old lines deleted and one line written per asset, in one transaction)
// against the same lines deleted and inserted raw in one transaction (goal within 3 times); the
// state list alone is measured beside them, being most of the transfer's reading.

#include "assets/os/clsOS_BUS.h"
#include "assets/popis/clsSPopisOS.h"
#include "assets/popis/clsZPopisOS.h"
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace zorel {
namespace {

// The stocktaking header, made once.
int popisBench() {
    static int id = 0;
    if (id > 0) return id;
    clsZPopisOS z;
    z.lngRbr = 1;
    z.datDatum = QDateTime(Sat::danas(), QTime(0, 0));
    id = z.Dodaj();
    return id;
}

int linijaPopisa(int zposId) {
    return Sql::skalar(modBaza::cnBaza(), s("SELECT COUNT(*) FROM Stv_Popis_OS WHERE Zpos_Id = :z"),
                       {{s("z"), zposId}})
        .toInt();
}

void BM_PrebacivanjeStanja(benchmark::State& state) {
    const int z = popisBench();
    int n = 0;
    for (auto _ : state) {
        n = clsSPopisOS().PrebaciKnjigovodstvenoStanje(z, 0, 0, false);
        if (n <= 0) return state.SkipWithError("prebacivanje");
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_StanjeZaPopis(benchmark::State& state) {
    int n = 0;
    for (auto _ : state) {
        clsOS_BUS os;
        if (!os.IzlistajPoKontimaAnaliticki({.lngStosId = 1, .dtDo = QDateTime(Sat::danas(), {})}))
            return state.SkipWithError("stanje");
        n = os.rsLista.RecordCount();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The lines the transfer wrote, deleted and written again raw.
void BM_PrebacivanjeStanjaSirovo(benchmark::State& state) {
    const int z = popisBench();
    if (linijaPopisa(z) == 0) clsSPopisOS().PrebaciKnjigovodstvenoStanje(z, 0, 0, false);
    const QSqlDatabase db = modBaza::cnBaza();
    std::vector<QVector<QVariant>> linije;
    RecordSet rs = Sql::upit(db,
                             s("SELECT Os_Id, Spos_Stanje_Knj, Spos_Vrednost FROM Stv_Popis_OS "
                               "WHERE Zpos_Id = :z ORDER BY Spos_Id"),
                             {{s("z"), z}});
    for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext())
        linije.push_back({rs.value(0), rs.value(1), rs.value(2)});
    for (auto _ : state) {
        Transakcija t(db);
        Sql::izvrsi(db, s("DELETE FROM Stv_Popis_OS WHERE Zpos_Id = :z"), {{s("z"), z}});
        bench::SirovUpis upis(db, s("INSERT INTO Stv_Popis_OS (Zpos_Id, Os_Id, Spos_Stanje_Knj, "
                                    "Spos_Stanje_Popis, Spos_Vrednost) VALUES (?, ?, ?, ?, ?)"));
        for (const QVector<QVariant>& l : linije) upis.izvrsi({z, l[0], l[1], l[1], l[2]});
        t.Potvrdi();
    }
    state.SetItemsProcessed(state.iterations() * int(linije.size()));
}

}  // namespace
}  // namespace zorel

using namespace zorel;

BENCHMARK(BM_PrebacivanjeStanja)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_StanjeZaPopis)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PrebacivanjeStanjaSirovo)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
