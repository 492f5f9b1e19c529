// Listing cost of the data layer: a bare loop on the engine's own interface against DBAccess
// fetching the same rows into a RecordSet, and a filter with a sort on the fetched set. SQLite
// in a temporary file, or with --motor=PostgreSQL a database made for the run on the server
// ZOREL_TEST_PG names.
//
// The ratios come from rounds of one pass each, taken in turn after a warm-up (--krugova=0 leaves
// them out).
//
//   bench_core [benchmark flags] [--redova=N] [--motor=SQLite|PostgreSQL] [--krugova=N]
//   (100000 rows, 7 rounds)

#include "app/Moduli.h"
#include "bench/Merenja.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "core/KonekcioniString.h"
#include "core/modBaza.h"
#include "data/DBAccess.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/KatalogProcedura.h"
#include "data/RecordSet.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Transakcija.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

using namespace zorel;

namespace {

// Not const because main overwrites it from --redova before the table is filled. The same number
// later checks that a listing came back whole, so it must not change once napuni has run.
int gRedova = zorel::bench::velicina(100000, 200);
// Must equal the number of columns in kTabela, since the bare loop reads positions 0 to 14 of a
// SELECT *.
constexpr int kKolona = 15;

// @ID@ is a placeholder and not SQL, so this text has to go through Shema::izvrsiDdl, as main
// does, and cannot be executed directly.
const char* kTabela =
    "CREATE TABLE Bench_Redovi (Br_Id @ID@, Br_Sifra INTEGER, Br_Kolicina INTEGER, "
    "Br_Status INTEGER, Br_Godina INTEGER, Br_Iznos DOUBLE PRECISION, Br_Cena DOUBLE PRECISION, "
    "Br_Porez DOUBLE PRECISION, Br_Naziv VARCHAR(50), Br_Opis VARCHAR(100), Br_Mesto VARCHAR(30), "
    "Br_Oznaka VARCHAR(10), Br_Datum DATETIME, Br_Valuta DATETIME, Br_Izmenjeno DATETIME);";

// Three of the twenty words in napuni start with A and about half of the amounts exceed 500, so
// roughly 7.5% of the rows pass, near 7,500 of 100,000.
const QString kFilter = QStringLiteral("Br_Iznos > 500 AND Br_Naziv LIKE 'A*'");
// Br_Id breaks ties between equal dates, which makes the order fully determined.
const QString kSort = QStringLiteral("Br_Datum DESC, Br_Id");

// Fixed seed; raw generator output only, so every standard library gives the same rows.
void napuni(const QSqlDatabase& db, int redova) {
    // The draws below use the literal bounds 20 and 8 for these two arrays. Shortening an array
    // without lowering its bound would read past its end.
    static const char* const reci[] = {
        "Artikal", "Alat",  "Akumulator", "Boja",      "Cement",   "Daska",  "Eksponat",
        "Filter",  "Guma",  "Hladnjak",   "Izolacija", "Kabl",     "Lampa",  "Motor",
        "Novine",  "Ormar", "Pumpa",      "Ruda",      "Sijalica", "Tkanina"};
    static const char* const mesta[] = {"Beograd",  "Novi Sad", "Nis",    "Kragujevac",
                                        "Subotica", "Kraljevo", "Vranje", "Cacak"};
    std::mt19937 g(20240611u);
    // Gives a number from 0 to n - 1. Each call advances the generator, so adding, dropping or
    // moving a draw changes the data that follows.
    const auto broj = [&](unsigned n) { return int(g() % n); };
    const QDateTime pocetak(QDate(2020, 1, 1), QTime(0, 0));
    const auto motor = Dijalekt::motor(db);

    // One transaction spans all the inserts; otherwise each row would be committed separately and
    // filling the table would take far longer.
    Transakcija t(db);
    QSqlQuery q(db);
    // Prepared once and executed per row; binding a name again replaces the value of the previous
    // row.
    if (!q.prepare(QStringLiteral(
            "INSERT INTO Bench_Redovi (Br_Sifra, Br_Kolicina, Br_Status, Br_Godina, Br_Iznos, "
            "Br_Cena, Br_Porez, Br_Naziv, Br_Opis, Br_Mesto, Br_Oznaka, Br_Datum, Br_Valuta, "
            "Br_Izmenjeno) VALUES (:s, :k, :st, :g, :i, :c, :p, :n, :o, :m, :oz, :d, :v, :iz)")))
        throw Greska(QStringLiteral("Bench"), QStringLiteral("INSERT se ne priprema"));
    for (int r = 0; r < redova; ++r) {
        // A day from 0 to 1459 after 1 January 2020 plus a second within that day, so dates end on
        // 30 December 2023. The year, due date and change time below are derived from this date
        // and stay consistent with it.
        const QDateTime datum = pocetak.addSecs(qint64(broj(4 * 365)) * 86400 + broj(86400));
        q.bindValue(QStringLiteral(":s"), 100000 + r);
        q.bindValue(QStringLiteral(":k"), broj(1000));
        q.bindValue(QStringLiteral(":st"), broj(4));
        q.bindValue(QStringLiteral(":g"), datum.date().year());
        q.bindValue(QStringLiteral(":i"), broj(100000) / 100.0);
        q.bindValue(QStringLiteral(":c"), broj(500000) / 100.0);
        q.bindValue(QStringLiteral(":p"), broj(3) == 0 ? 10.0 : 20.0);
        q.bindValue(QStringLiteral(":n"), QString(QString::fromLatin1(reci[broj(20)]) +
                                                  QLatin1Char(' ') + QString::number(broj(10000))));
        // Every tenth description is Null.
        q.bindValue(QStringLiteral(":o"),
                    broj(10) == 0
                        ? QVariant()
                        : QVariant(QStringLiteral("Opis stavke broj ") + QString::number(r)));
        q.bindValue(QStringLiteral(":m"), QString::fromLatin1(mesta[broj(8)]));
        q.bindValue(QStringLiteral(":oz"),
                    QString(QStringLiteral("OZ-") + QString::number(broj(1000))));
        // Dates pass through the dialect's conversion, so the same code can bind them on either
        // engine.
        q.bindValue(QStringLiteral(":d"), Dijalekt::zaVezivanje(motor, datum));
        q.bindValue(QStringLiteral(":v"), Dijalekt::zaVezivanje(motor, datum.addDays(broj(60))));
        q.bindValue(QStringLiteral(":iz"),
                    Dijalekt::zaVezivanje(motor, datum.addSecs(broj(86400))));
        if (!q.exec()) throw Greska(QStringLiteral("Bench"), QStringLiteral("INSERT nije uspeo"));
    }
    t.Potvrdi();
}

// One pass of each listing; the number of rows read, -1 on a failure. The raw loops run on
// SQLite's own interface (on PostgreSQL on a bare QSqlQuery).
qint64 goliProlaz() {
    bench::SirovaNaredba q(modBaza::cnBaza(), QStringLiteral("SELECT * FROM Bench_Redovi"));
    q.izvrsi({});
    qint64 zbir = 0;
    int redova = 0;
    // Every column of every row is fetched as a QVariant, then dropped. Adding up the type
    // numbers, or 1 for a Null, gives each fetch a result that is used, and DoNotOptimize below
    // keeps the sum alive.
    while (q.sledeci()) {
        for (int i = 0; i < kKolona; ++i) {
            const QVariant v = q.vrednost(i);
            zbir += v.isNull() ? 1 : v.typeId();
        }
        ++redova;
    }
    benchmark::DoNotOptimize(zbir);
    return redova;
}

// The same loop keeping every value, as any disconnected set must: the floor under ours.
qint64 uMemorijuProlaz() {
    return bench::sirovUpit(modBaza::cnBaza(), QStringLiteral("SELECT * FROM Bench_Redovi"), {});
}

// Runs through the procedure main registers as s_Bench_Lista, so the cost of the procedure call is
// included. A set with a different row count gives -1 and is reported as a failure instead of
// being timed.
qint64 nasProlaz() {
    RecordSet rs = DBAccess().RunSPReturnRS(QStringLiteral("s_Bench_Lista"));
    if (rs.RecordCount() != gRedova) return -1;
    benchmark::DoNotOptimize(rs);
    return rs.RecordCount();
}

// Shared by the three listings, so they differ only in the pass they call. The rows of all
// iterations are added up, which lets the library report rows per second.
void meri(benchmark::State& state, qint64 (*prolaz)()) {
    qint64 ukupno = 0;
    for (auto _ : state) {
        const qint64 n = prolaz();
        if (n < 0) {
            state.SkipWithError("citanje nije uspelo");
            return;
        }
        ukupno += n;
    }
    state.SetItemsProcessed(ukupno);
}

void BM_GoliProlaz(benchmark::State& state) { meri(state, goliProlaz); }
void BM_GoliProlazUMemoriju(benchmark::State& state) { meri(state, uMemorijuProlaz); }
void BM_DBAccessURecordSet(benchmark::State& state) { meri(state, nasProlaz); }

void BM_FilterISort(benchmark::State& state) {
    // Fetched once outside the loop, so reading the database does not enter the measured time.
    const RecordSet izvor = DBAccess().RunSPReturnRS(QStringLiteral("s_Bench_Lista"));
    if (izvor.RecordCount() != gRedova) {
        state.SkipWithError("RecordCount se ne slaze");
        return;
    }
    const int iznos = izvor.indeksPolja(QStringLiteral("Br_Iznos"));
    int vidljivih = 0;
    for (auto _ : state) {
        // A filter and sort stay on the set they are applied to, so each iteration needs an
        // untouched clone. Making it is left out of the time.
        state.PauseTiming();
        RecordSet rs = izvor.Clone();  // no filter, no sort
        state.ResumeTiming();
        rs.setFilter(kFilter);
        rs.setSort(kSort);
        double zbir = 0;
        vidljivih = 0;
        // The walk belongs to the timed part: the filtered and sorted set is measured as it is
        // read, including any work put off until then.
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
            zbir += rs.value(iznos).toDouble();
            ++vidljivih;
        }
        benchmark::DoNotOptimize(zbir);
    }
    state.counters["vidljivih"] = vidljivih;
    // Counts all the rows the filter has to consider, not just the visible ones, which are shown
    // by the separate counter.
    state.SetItemsProcessed(state.iterations() * gRedova);
}

// Each case's least running time in seconds.
const double kMinimum = zorel::bench::malo() ? 0.001 : 2.0;
// Wall time is used because the process's own CPU time would miss the waiting for a PostgreSQL
// server.
BENCHMARK(BM_GoliProlaz)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(kMinimum);
BENCHMARK(BM_GoliProlazUMemoriju)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(kMinimum);
BENCHMARK(BM_DBAccessURecordSet)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(kMinimum);
BENCHMARK(BM_FilterISort)->Unit(benchmark::kMillisecond)->UseRealTime();

// The ratios from passes taken in turn (ours between the two raw loops), after a warm-up pass of
// each: the best of each kind, and the range of the ratio over the rounds.
void odnosi(int krugova) {
    using Prolaz = qint64 (*)();
    // The order matters below: t[0] is the bare loop, t[1] is DBAccess and t[2] is the loop that
    // keeps its values.
    const Prolaz prolazi[] = {goliProlaz, nasProlaz, uMemorijuProlaz};
    const auto sekundi = [](Prolaz p) {
        QElapsedTimer t;
        t.start();
        if (p() < 0) return -1.0;
        return t.nsecsElapsed() / 1e9;
    };
    // The warm-up times are thrown away; the pass fills caches and stops the comparison early if a
    // listing cannot be read.
    for (Prolaz p : prolazi)
        if (sekundi(p) < 0) {
            std::fprintf(stderr, "citanje nije uspelo\n");
            return;
        }
    double najbolje[3] = {1e9, 1e9, 1e9};
    // The smallest starts huge and the largest at zero, so the first round replaces both.
    double odnos[2][2] = {{1e9, 0}, {1e9, 0}};  // [prema][najmanji, najveci]
    for (int k = 0; k < krugova; ++k) {
        double t[3];
        for (int i = 0; i < 3; ++i) najbolje[i] = std::min(najbolje[i], t[i] = sekundi(prolazi[i]));
        for (int j = 0; j < 2; ++j) {
            // Both ratios use times of the same round, so a slow spell of the machine tends to
            // affect both sides. Times of 100, 140 and 125 ms give 1.40 against the bare loop and
            // 1.12 against the one in memory.
            const double r = t[1] / t[j == 0 ? 0 : 2];
            odnos[j][0] = std::min(odnos[j][0], r);
            odnos[j][1] = std::max(odnos[j][1], r);
        }
    }
    std::printf("najbolje od %d: goli %.1f ms, DBAccess %.1f ms, goli u memoriji %.1f ms\n",
                krugova, najbolje[0] * 1e3, najbolje[1] * 1e3, najbolje[2] * 1e3);
    // The leading figure divides the best times, which may come from different rounds. With rounds
    // of 140/100 and 150/90 ms it is 140/90 = 1.56, between the rounds' 1.40 and 1.67.
    std::printf("DBAccess/goli: %.2f (krugovi %.2f-%.2f, cilj <= 1.5)\n", najbolje[1] / najbolje[0],
                odnos[0][0], odnos[0][1]);
    std::printf("DBAccess/goli u memoriji: %.2f (krugovi %.2f-%.2f)\n", najbolje[1] / najbolje[2],
                odnos[1][0], odnos[1][1]);
}

}  // namespace

int main(int argc, char** argv) {
    // Runs first because it takes the library's own flags out of argv, leaving the rest for the
    // loop below.
    benchmark::Initialize(&argc, argv);
    QString motor = QStringLiteral("SQLite");
    int krugova = 7;
    for (int i = 1; i < argc; ++i) {
        // The number is the length of the prefix, so the value starts right after the equals sign.
        // Text that is no number becomes 0 in atoi, which is raised to 1 row here, while for
        // --krugova it leaves the ratios out.
        if (std::strncmp(argv[i], "--redova=", 9) == 0)
            gRedova = std::max(1, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--motor=", 8) == 0)
            motor = QString::fromLatin1(argv[i] + 8);
        else if (std::strncmp(argv[i], "--krugova=", 10) == 0)
            krugova = std::max(0, std::atoi(argv[i] + 10));
    }
    const bool pg = motor == QLatin1String("PostgreSQL");
    const QString server = qEnvironmentVariable("ZOREL_TEST_PG");
    if (pg && server.isEmpty()) {
        std::fprintf(stderr, "--motor=PostgreSQL: ZOREL_TEST_PG ne imenuje server\n");
        return 1;
    }
    // The process id keeps runs going on at the same time on one server apart: process 4711 works
    // in zb_4711_core.
    const QString baza = QStringLiteral("zb_%1_core").arg(QCoreApplication::applicationPid());

    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    RegistrujModule();

    // Holds the SQLite file and removes it when main ends, which is after the connection has been
    // closed.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "Nema privremenog foldera\n");
        return 1;
    }
    try {
        QString konString = QStringLiteral("Provider=SQLite;Data Source=") +
                            dir.filePath(QStringLiteral("bench.db"));
        if (pg) {
            // A database cannot be created or dropped from inside itself, so a second connection
            // to the server's given database does both. It stays open until the clean-up at the
            // end.
            const QSqlDatabase admin =
                modBaza::otvori(QStringLiteral("bench_admin"), server, false);
            Sql::izvrsi(admin,
                        QStringLiteral("DROP DATABASE IF EXISTS ") + Dijalekt::navediTacno(baza));
            Sql::izvrsi(admin, QStringLiteral("CREATE DATABASE ") + Dijalekt::navediTacno(baza));
            // Keeps the server, user and other settings of the given string and changes just the
            // database name.
            KonekcioniString k = KonekcioniString::parsiraj(server);
            k.baza = baza;
            konString = k.tekst();
        }
        // Opened under the name modBaza::cnBaza() looks up, because the raw passes get their
        // connection from there.
        const QSqlDatabase db = modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), konString);
        Shema::izvrsiDdl(db, QString::fromLatin1(kTabela));
        napuni(db, gRedova);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Priprema baze: %s\n", e.what());
        return 1;
    }
    // Must be registered before the benchmarks run. It uses the same SELECT as the raw loops, so
    // all the listings read the same rows.
    KatalogProcedura::zameni(QStringLiteral("s_Bench_Lista"), [](PozivProcedure& p) {
        p.vratiSkup(p.upit(QStringLiteral("SELECT * FROM Bench_Redovi")));
    });

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (krugova > 0) odnosi(krugova);

    // Closed before the drop, since PostgreSQL refuses to drop a database that still has
    // connections.
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    if (pg) {
        try {
            // The handle lives inside the try block, so it is gone when the connection is closed
            // below; Qt warns when a connection is removed while a handle to it remains.
            const QSqlDatabase admin = QSqlDatabase::database(QStringLiteral("bench_admin"));
            bench::obrisiBazu(admin, baza);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "Brisanje baze: %s\n", e.what());
        }
        modBaza::zatvori(QStringLiteral("bench_admin"));
    }
    return 0;
}
