// The partner pick list on 50,000 legal persons (SQLite file): the list read, the freshness
// check of an opening whose list is current, and the filter of the chooser per keystroke over
// the cached list (a contains-match on one box, the other boxes empty; target under 50 ms).
//
//   QT_QPA_PLATFORM=offscreen bench_masterdata [benchmark flags] [--partnera=N] [--artikala=N]
//   [--motor=SQLite|PostgreSQL] (PostgreSQL: the server ZOREL_TEST_PG names)

#include "app/Moduli.h"
#include "bench/ledger/Priprema.h"
#include "bench/masterdata/Roba.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QSqlQuery>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

using namespace zorel;

namespace {

int gPartnera = bench::velicina(50000, 200);

void napuni(const QSqlDatabase& db, int partnera) {
    static const char* const reci[] = {"Marko",  "Promet", "Trgovina",  "Gradnja",
                                       "Servis", "Agro",   "Elektro",   "Transport",
                                       "Market", "Pekara", "Stolarija", "Auto"};
    std::mt19937 g(20261216u);
    const auto broj = [&](unsigned n) { return int(g() % n); };
    Transakcija t(db);
    QSqlQuery m(db);
    m.prepare(QStringLiteral("INSERT INTO Mesta (MES_NAZIV, Drz_Id) VALUES (:n, 1)"));
    for (int i = 0; i < 200; ++i) {
        m.bindValue(QStringLiteral(":n"), QStringLiteral("Mesto %1").arg(i));
        if (!m.exec())
            throw Greska(QStringLiteral("Bench"), QStringLiteral("INSERT mesta nije uspeo"));
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Stara_Sifra, Pl_Naziv, Pl_PIB, Mes_Id) "
        "VALUES (:s, :ss, :n, :p, :m)"));
    for (int r = 0; r < partnera; ++r) {
        q.bindValue(QStringLiteral(":s"), QStringLiteral("%1").arg(r + 2, 5, 10, QLatin1Char('0')));
        q.bindValue(QStringLiteral(":ss"), QString::number(broj(1000)));
        q.bindValue(QStringLiteral(":n"),
                    QString(QString::fromLatin1(reci[broj(12)]) + QLatin1Char(' ') +
                            QString::fromLatin1(reci[broj(12)]) + QStringLiteral(" d.o.o. ") +
                            QString::number(r)));
        q.bindValue(QStringLiteral(":p"), QString::number(100000000 + broj(900000000)));
        q.bindValue(QStringLiteral(":m"), broj(10) == 0 ? QVariant() : QVariant(1 + broj(200)));
        if (!q.exec())
            throw Greska(QStringLiteral("Bench"), QStringLiteral("INSERT partnera nije uspeo"));
    }
    t.Potvrdi();
}

void BM_CitanjeListe(benchmark::State& state) {
    clsPravnaLica_BUS b;
    for (auto _ : state) {
        bool forsiraj = true;
        b.Izbor(forsiraj);
        if (b.rsIzbor.RecordCount() <= gPartnera) {
            state.SkipWithError("lista nije procitana");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * gPartnera);
}

// An opening whose list is current: one scalar query, no list reading.
void BM_ProveraSvezine(benchmark::State& state) {
    clsPravnaLica_BUS& b = clsPravnaLica_BUS::deljeni();
    bool f = false;
    b.Izbor(f);
    b.rsIzbor.setSort(QStringLiteral("Pl_Naziv DESC"));
    for (auto _ : state) {
        bool ne = false;
        b.Izbor(ne);
        benchmark::DoNotOptimize(b.rsIzbor);
    }
}

// Typing "mar*pro" into the name box, one keystroke per step: the filter is rebuilt from the
// boxes and the visible rows are walked as the grid shows them.
void BM_FilterPoSlovu(benchmark::State& state) {
    clsPravnaLica_BUS& b = clsPravnaLica_BUS::deljeni();
    bool f = false;
    b.Izbor(f);
    RecordSet rs = b.rsIzbor.Clone();
    const QString kucano = QStringLiteral("mar*pro");
    const int naziv = rs.indeksPolja(QStringLiteral("Pl_Naziv"));
    int i = 0;
    int vidljivih = 0;
    for (auto _ : state) {
        const QString tekst = kucano.left(1 + i % int(kucano.size()));
        ++i;
        QStringList delovi = tekst.split(QLatin1Char('*'), Qt::SkipEmptyParts);
        QStringList uslovi;
        for (QString& d : delovi)
            uslovi << QStringLiteral("Pl_Naziv LIKE '%") +
                          d.replace(QLatin1Char('\''), QStringLiteral("''")) + QStringLiteral("%'");
        rs.setFilter(uslovi.join(QStringLiteral(" AND ")));
        vidljivih = 0;
        for (rs.MoveFirst(); !rs.Eof() && vidljivih < 60; rs.MoveNext()) {
            benchmark::DoNotOptimize(rs.value(naziv));
            ++vidljivih;
        }
        benchmark::DoNotOptimize(rs.RecordCount());
    }
    state.counters["vidljivih"] = vidljivih;
}

BENCHMARK(BM_CitanjeListe)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ProveraSvezine)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_FilterPoSlovu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    QString motor = QStringLiteral("SQLite");
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--partnera=", 11) == 0)
            gPartnera = std::max(1, std::atoi(argv[i] + 11));
        else if (std::strncmp(argv[i], "--artikala=", 11) == 0)
            bench::kArtikala = std::max(10, std::atoi(argv[i] + 11));
        else if (std::strncmp(argv[i], "--motor=", 8) == 0)
            motor = QString::fromLatin1(argv[i] + 8);  // SQLite (default) or PostgreSQL

    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);  // the chooser windows, offscreen
    RegistrujModule();
    // One engine a run: the articles are written once per process.
    return bench::izvrsiNaMotorima(motor, [](const bench::Motor& m) {
        QSqlDatabase db = bench::otvoriGlavnu(m, "izbor");
        napuni(db, gPartnera);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        bench::zatvoriGlavnu(db);
        return true;
    });
}
