// The articles on 50,000 rows of the active firm, on the database the folder's benchmark main
// opens: the chooser's list read, its search per keystroke over the list in memory (target
// under 50 ms), and the look-ups by barcode (Rob_Bar_Kod alone, and with the extra barcodes).
// The articles are written once, before the first of these benchmarks runs.

#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Transakcija.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/artikli/clsRoba.h"
#include "ui/RecordSetModel.h"

#include <benchmark/benchmark.h>
#include <QSqlQuery>

#include <random>

using namespace zorel;

namespace {

constexpr int kArtikala = 50000;

QString dodatniBarKod(int r) { return QStringLiteral("99%1").arg(r, 11, 10, QLatin1Char('0')); }
QString barKod(int r) {
    return QStringLiteral("86%1").arg(r * 7919 % 100000000, 11, 10, QLatin1Char('0'));
}

// The articles of firm 1: codes 00001.., four in five with a barcode, one in ten with an
// extra barcode. Once per run.
bool pripremi(benchmark::State& state) {
    static int stanje = 0;  // 0 not yet, 1 ready, -1 failed
    sesija().lngKomId = 1;
    if (stanje != 0) {
        if (stanje < 0) state.SkipWithError("artikli nisu upisani");
        return stanje > 0;
    }
    static const char* const reci[] = {"Sok", "Voda",  "Hleb", "Mleko",  "Sir",  "Kafa",
                                       "Caj", "Secer", "Ulje", "Brasno", "Keks", "Pivo"};
    try {
        const QSqlDatabase db = modBaza::cnBaza();
        std::mt19937 g(20261216u);
        Transakcija t(db);
        QSqlQuery q(db);
        q.prepare(QStringLiteral(
            "INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_Sifra_Dob, "
            "Rob_Stara_Sifra, Rob_NAZIV, Rob_Bar_Kod, Rob_Cena, Rob_Aktivna) "
            "VALUES (1, 13, 4, 750, :s, :d, :ss, :n, :b, :c, -1)"));
        for (int r = 1; r <= kArtikala; ++r) {
            q.bindValue(QStringLiteral(":s"), QStringLiteral("%1").arg(r, 5, 10, QLatin1Char('0')));
            q.bindValue(QStringLiteral(":d"), QStringLiteral("D%1").arg(g() % 100000));
            q.bindValue(QStringLiteral(":ss"), QString::number(g() % 10000));
            q.bindValue(QStringLiteral(":n"),
                        QString(QString::fromLatin1(reci[g() % 12]) + QLatin1Char(' ') +
                                QString::fromLatin1(reci[g() % 12]) + QLatin1Char(' ') +
                                QString::number(r)));
            q.bindValue(QStringLiteral(":b"), r % 5 == 0 ? QVariant() : QVariant(barKod(r)));
            q.bindValue(QStringLiteral(":c"), double(g() % 100000) / 100.0);
            if (!q.exec())
                throw Greska(QStringLiteral("Bench"), QStringLiteral("INSERT robe nije uspeo"));
        }
        QSqlQuery bk(db);
        bk.prepare(
            QStringLiteral("INSERT INTO Bar_Kodovi (Rob_Id, Bk_Kod) "
                           "SELECT Rob_Id, :k FROM Roba WHERE Kom_Id = 1 AND Rob_Sifra = :s"));
        for (int r = 10; r <= kArtikala; r += 10) {
            bk.bindValue(QStringLiteral(":k"), dodatniBarKod(r));
            bk.bindValue(QStringLiteral(":s"),
                         QStringLiteral("%1").arg(r, 5, 10, QLatin1Char('0')));
            if (!bk.exec())
                throw Greska(QStringLiteral("Bench"), QStringLiteral("INSERT bar-koda nije uspeo"));
        }
        t.Potvrdi();
        stanje = 1;
    } catch (const std::exception& e) {
        stanje = -1;
        state.SkipWithError(e.what());
    }
    return stanje > 0;
}

// The chooser's list: the firm's articles with their links, in code order.
void BM_RobaCitanjeListe(benchmark::State& state) {
    if (!pripremi(state)) return;
    clsRoba roba;
    for (auto _ : state) {
        roba.NapuniListu();
        if (roba.rsLista.RecordCount() < kArtikala) {
            state.SkipWithError("lista nije procitana");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kArtikala);
}

// Typing into a search box, one keystroke per step, over the list bound as the chooser binds
// it; the rows the grid would show first are read through the search.
void pretraga(benchmark::State& state, RobaPretraga::Polje polje, const QString& kucano) {
    if (!pripremi(state)) return;
    clsRoba roba;
    roba.NapuniListu();
    RecordSetModel model;
    model.postavi(roba.rsLista);
    RobaPretraga p;
    p.setSourceModel(&model);
    p.osvezi();
    const int kolona = roba.rsLista.indeksPolja(QString::fromLatin1(RobaPretraga::imePolja(polje)));
    int i = 0, vidljivih = 0;
    for (auto _ : state) {
        p.trazi(polje, kucano.left(1 + i % int(kucano.size())));
        ++i;
        vidljivih = p.rowCount();
        for (int r = 0; r < std::min(vidljivih, 40); ++r)
            benchmark::DoNotOptimize(p.index(r, kolona).data());
    }
    state.counters["vidljivih"] = vidljivih;
}

void BM_RobaFilterNaziv(benchmark::State& state) {
    pretraga(state, RobaPretraga::Naziv, QStringLiteral("kafa s"));
}
void BM_RobaFilterSifra(benchmark::State& state) {
    pretraga(state, RobaPretraga::Sifra, QStringLiteral("1200"));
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
BENCHMARK(BM_RobaFilterNaziv)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RobaFilterSifra)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RobaPoBarKodu)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RobaPoBarKoduGlavnom)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
