// The e-banking payment-order file of a full batch (99,999 orders, the most its summary counts)
// against writing the same bytes directly: the records formatted by hand from plain structs
// and written with one fwrite. Target: the writer within 2 times of the direct write.

#include "bench/Velicina.h"
#include "finance/virmani/NalogZaPlacanje.h"
#include "finance/virmani/NaloziHalkom.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace zorel;

namespace {

// Makes a batch of payment orders, turns it into a file through NaloziHalkom and through a
// hand-written formatter, and compares the time of the two. meriNalogeHalkom builds the data, sets
// the shared pointers, insists on equal bytes and then runs the two registered benchmarks. The
// reporter stores each one's time as it is printed, and the ratio is taken from those afterwards.
// The pointers lead to that function's locals, so they must be set before the runs and not used
// after it returns.
const int kNaloga = bench::velicina(99999, 100);
const QDate kDan(2026, 12, 17);
const NaloziHalkom::Platilac kFirma{QStringLiteral("265-1234567-89"), QStringLiteral("Moja firma"),
                                    QStringLiteral("Beograd")};

QTemporaryDir* gDir = nullptr;
RecordSet* gNalozi = nullptr;
std::vector<NalogZaPlacanje>* gSirovi = nullptr;
double gPisac = 0, gDirektno = 0;

std::vector<NalogZaPlacanje> napravi(int n) {
    std::vector<NalogZaPlacanje> v;
    v.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        NalogZaPlacanje x;
        x.Poverilac_Racun =
            QStringLiteral("160-%1-%2").arg(1000000 + i).arg(i % 97, 2, 10, QLatin1Char('0'));
        x.Poverilac_Naziv = QStringLiteral("Radnik %1 Petrović").arg(i);
        x.Poverilac_Mesto = QStringLiteral("Beograd");
        x.Duznik_Model = QStringLiteral("97");
        x.Duznik_Poziv_Na_Broj = QString::number(i);
        x.Opis = QStringLiteral("Zarada za novembar");
        x.Sifra_Placanja = QStringLiteral("240");
        x.Iznos = 1000 + i * 0.37;
        v.push_back(std::move(x));
    }
    return v;
}

// The same file written by hand: the few plain-ASCII values of the generated batch.
QByteArray direktno(const std::vector<NalogZaPlacanje>& v) {
    std::string b;
    b.reserve(v.size() * 184 + 400);
    // The date and the payer are kDan and kFirma spelled out by hand, with the account
    // 265-1234567-89 widened to 18 digits. A change to either constant has to be repeated here, or
    // the byte comparison fails.
    char dan[7] = "171226";
    char z[200];
    const char* firma = "265000000123456789Moja firma                         Beograd   ";
    std::snprintf(z, sizeof z, "%s%s%98sMULTI E-BANK0\r\n", firma, dan, "");
    b += z;
    long long ukupno = 0;
    // The summary record precedes the items but needs their total, so the items are collected in a
    // buffer of their own and appended after it.
    std::string stavke;
    stavke.reserve(v.size() * 184);
    for (const NalogZaPlacanje& x : v) {
        const QByteArray racun = x.Poverilac_Racun.toLatin1();
        std::string r;
        for (char c : racun)
            if (c != '-' && c != ' ') r += c;
        // The first three digits stay in front and the rest is padded to 15: 160-1000005-05 is
        // stripped to 160100000505, whose last nine digits become 000000100000505. This needs 3 to
        // 18 digits after stripping.
        const std::string ostatak = std::string(15 - (r.size() - 3), '0') + r.substr(3);
        // Rounding each amount to whole hundredths before adding makes the total agree with the
        // printed items: 1000.37 counts as 100037.
        const long long pare = std::llround(x.Iznos * 100);
        ukupno += pare;
        QString naziv = x.Poverilac_Naziv;
        // Latin-1 has no ć, so toLatin1 alone could not keep the letter; it is the one such
        // character in the generated names.
        naziv.replace(QChar(u'ć'), QLatin1Char('c'));
        // The generated values give records of 184 bytes with the line end, which fits z and
        // matches the reserve above. The toLatin1 temporaries live until the end of this
        // statement, so their pointers hold for the call.
        std::snprintf(
            z, sizeof z, "%.3s%s%-35.35s%-10.10s0%2s%23s%-36.36s00000 %03d  %13lld%2s%23s%s01\r\n",
            r.c_str(), ostatak.c_str(), naziv.toLatin1().constData(),
            x.Poverilac_Mesto.toLatin1().constData(), x.Duznik_Model.toLatin1().constData(),
            x.Duznik_Poziv_Na_Broj.toLatin1().constData(), x.Opis.toLatin1().constData(),
            x.Sifra_Placanja.toInt(), pare, "", "", dan);
        stavke += z;
    }
    // The count field has five digits; a batch of 100,000 would widen the record.
    std::snprintf(z, sizeof z, "%s%015lld%05d%96s9\r\n", firma, ukupno, int(v.size()), "");
    b += z;
    b += stavke;
    b += '\x1a';
    return QByteArray(b.data(), qsizetype(b.size()));
}

void BM_Pisac(benchmark::State& state) {
    const QString put = gDir->filePath(QStringLiteral("pisac.txt"));
    for (auto _ : state) {
        const auto s = NaloziHalkom::Sastavi(*gNalozi, kFirma, kDan);
        QString greska;
        if (!s.uspeh() || !NaloziHalkom::Upisi(put, s.bajtovi, &greska))
            state.SkipWithError("nije upisan");
    }
}

void BM_Direktno(benchmark::State& state) {
    const QByteArray put = gDir->filePath(QStringLiteral("direktno.txt")).toLocal8Bit();
    for (auto _ : state) {
        const QByteArray b = direktno(*gSirovi);
        std::FILE* f = std::fopen(put.constData(), "wb");
        std::fwrite(b.constData(), 1, std::size_t(b.size()), f);
        std::fclose(f);
    }
}

BENCHMARK(BM_Pisac)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_Direktno)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Reports the ratio after the runs.
class Odnos : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            // The library appends the iteration and real-time settings to the registered name, so
            // the test is for a prefix and not for equality.
            if (r.benchmark_name().rfind("BM_Pisac", 0) == 0) gPisac = r.GetAdjustedRealTime();
            if (r.benchmark_name().rfind("BM_Direktno", 0) == 0)
                gDirektno = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

// Run from the payment links' benchmark after its engines; the application exists.
int meriNalogeHalkom(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    gDir = &dir;
    std::vector<NalogZaPlacanje> sirovi = napravi(kNaloga);
    RecordSet nalozi = NaloziZaPlacanje::Napravi(sirovi);
    gSirovi = &sirovi;
    gNalozi = &nalozi;
    // Both ways give the same bytes.
    const auto s = NaloziHalkom::Sastavi(nalozi, kFirma, kDan);
    // Equal bytes are checked before timing, because a ratio between two different files would
    // mean nothing.
    if (!s.uspeh() || s.bajtovi != direktno(sirovi)) {
        std::fprintf(stderr, "Pisac i direktan upis se razlikuju: %s\n", qPrintable(s.greska));
        return 1;
    }
    Odnos izvestaj;
    benchmark::RunSpecifiedBenchmarks(&izvestaj);
    benchmark::Shutdown();
    // A benchmark filter on the command line can leave the direct write out, and its time then
    // stays 0 and cannot be divided by.
    if (gDirektno > 0)
        std::printf("  odnos pisac / direktan upis: %.2f (cilj <= 2)\n", gPisac / gDirektno);
    return 0;
}
