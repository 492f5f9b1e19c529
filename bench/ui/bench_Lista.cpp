// Output of a long list: 100,000 rows × 15 columns through the print set, the first preview
// page (the list layout laid out and its first page shown in the viewer at 130 %), the whole
// PDF beside a bare QPainter loop writing the same texts to the same PDF writer, the .xlsx
// workbook and the CSV file. Each reports its peak memory: the process's
// high-water mark (VmHWM), reset before every run, as "peak_MB", and its rise over the resident
// size at the start of the run as "rast_MB".
//
//   bench_ui [benchmark flags] [--redova=N]   (100000 rows unless told)

#include "app/Moduli.h"
#include "bench/Memorija.h"
#include "bench/Velicina.h"
#include "data/RecordSet.h"
#include "ui/forma/modRs.h"
#include "ui/izvoz/modExcel.h"
#include "ui/report/Crtac.h"
#include "ui/report/Izv_Opsti.h"
#include "ui/report/StranicaModel.h"
#include "ui/report/modStampa.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>

using namespace zorel;
using bench::resetujVrh;
using bench::statusKb;

namespace {

// Builds one list in memory from seeded random values and times several ways of putting it out:
// the print record set, the preview, two PDF writers, a workbook and a CSV file. main parses the
// row count, creates the temporary folder and fills the list before it starts the benchmarks,
// because they reach all three through the globals here without checking them. The benchmarks read
// the same list and columns and write their files into the shared folder. The two PDF benchmarks
// also leave their seconds per iteration in globals, from which main prints a ratio at the end.
int gRedova = zorel::bench::velicina(100000, 200);
QTemporaryDir* gDir = nullptr;
RecordSet* gLista = nullptr;
modRs::KoloneGrida gKolone;

// Measures through its lifetime: the constructor takes the starting point and the destructor sets
// the counters. Declared first in a benchmark, it is destroyed last, so the peak covers the other
// locals too, and the counters are set even on an early return.
class Memorija {
  public:
    explicit Memorija(benchmark::State& s) : s_(s) {
        resetujVrh();
        pocetak_ = statusKb("VmRSS:");
    }
    ~Memorija() {
        const double vrh = statusKb("VmHWM:");
        s_.counters["peak_MB"] = vrh / 1024;
        // Both readings are in kB, so a start of 204800 and a peak of 307200 give peak_MB 300 and
        // rast_MB 100.
        s_.counters["rast_MB"] = (vrh - pocetak_) / 1024;
    }

  private:
    benchmark::State& s_;
    double pocetak_ = 0;
};

// Fills both globals and must run once: it appends to gKolone and allocates a new gLista, which
// main deletes.
void napraviListu(int redova) {
    static const char* const reci[] = {"Artikal",   "Alat",     "Akumulator", "Boja",   "Cement",
                                       "Daska",     "Eksponat", "Filter",     "Guma",   "Hladnjak",
                                       "Izolacija", "Kabl",     "Lampa",      "Motor",  "Novine",
                                       "Ormar",     "Pumpa",    "Ruda",       "Šljiva", "Tkanina"};
    static const char* const mesta[] = {"Beograd",  "Novi Sad", "Niš",    "Kragujevac",
                                        "Subotica", "Kraljevo", "Vranje", "Čačak"};
    // One entry describes both the record set field and the grid column over it, so the two stay
    // in the same order. The values given to dodajRed below follow this order as well.
    struct P {
        const char* ime;
        int tip;
        int velicina;
        const char* naslov;
        int sirina;  // twips
    } const polja[] = {
        {"Br_Id", AdoTip::adInteger, 4, "Id", 600},
        {"Br_Sifra", AdoTip::adVarWChar, 10, "[ifra", 800},
        {"Br_Naziv", AdoTip::adVarWChar, 50, "Naziv", 2200},
        {"Br_Opis", AdoTip::adVarWChar, 100, "Opis", 2200},
        {"Br_Mesto", AdoTip::adVarWChar, 30, "Mesto", 1200},
        {"Br_Oznaka", AdoTip::adVarWChar, 10, "Oznaka", 800},
        {"Br_Kolicina", AdoTip::adInteger, 4, "Koli~ina", 800},
        {"Br_Status", AdoTip::adInteger, 4, "Status", 600},
        {"Br_Godina", AdoTip::adInteger, 4, "Godina", 600},
        {"Br_Iznos", AdoTip::adDouble, 8, "Iznos", 1100},
        {"Br_Cena", AdoTip::adDouble, 8, "Cena", 1100},
        {"Br_Porez", AdoTip::adDouble, 8, "Porez", 800},
        {"Br_Datum", AdoTip::adDBTimeStamp, 8, "Datum", 1000},
        {"Br_Valuta", AdoTip::adDBTimeStamp, 8, "Valuta", 1000},
        {"Br_Aktivan", AdoTip::adBoolean, 2, "Aktivan", 600},
    };
    QVector<PoljeDefinicija> def;
    for (const P& p : polja) {
        def.push_back({QString::fromLatin1(p.ime), p.tip, p.velicina});
        modRs::KolonaGrida k;
        k.polje = QString::fromLatin1(p.ime);
        k.naslov = QString::fromLatin1(p.naslov);
        k.sirina = p.sirina;
        gKolone.push_back(k);
    }
    gLista = new RecordSet(RecordSet::napravi(def));
    gLista->rezervisi(redova);
    // The fixed seed repeats the same list on every run, so timings of different runs compare like
    // with like. Values come from one sequence, so adding or removing a draw changes everything
    // drawn after it.
    std::mt19937 g(20240611u);
    // Gives 0 to n - 1; n must not be zero.
    const auto broj = [&](unsigned n) { return int(g() % n); };
    const QDateTime pocetak(QDate(2020, 1, 1), QTime(0, 0));
    for (int r = 0; r < redova; ++r) {
        // A day offset of 0 to 1459 plus a second within the day: the earliest date is 2020-01-01
        // and the latest 2023-12-30, since 2020 has 366 days.
        const QDateTime datum = pocetak.addSecs(qint64(broj(4 * 365)) * 86400 + broj(86400));
        // Row r = 0 gets Id 1 and code S100000. About one description in ten is null, so empty
        // cells are exercised too; Br_Valuta falls 0 to 59 days after Br_Datum, and Br_Aktivan is
        // stored as -1 or 0.
        gLista->dodajRed(
            {r + 1, QStringLiteral("S%1").arg(100000 + r),
             QString(QString::fromUtf8(reci[broj(20)]) + u' ' + QString::number(broj(10000))),
             broj(10) == 0
                 ? QVariant()
                 : QVariant(QString(QStringLiteral("Opis stavke; broj ") + QString::number(r))),
             QString::fromUtf8(mesta[broj(8)]), QStringLiteral("OZ-%1").arg(broj(1000)), broj(1000),
             broj(4), datum.date().year(), broj(100000) / 100.0, broj(500000) / 100.0,
             broj(3) == 0 ? 10.0 : 20.0, datum, datum.addDays(broj(60)), broj(2) == 0 ? -1 : 0});
    }
    gLista->zavrsiUcitavanje();
}

// Shared by the preview and both PDF benchmarks, so they lay out the same document.
modStampa::ParametriListe parametri() {
    modStampa::ParametriListe p;
    p.naslov = QStringLiteral("Spisak stavki");
    p.sume = QStringLiteral("Br_Iznos,Br_Porez");
    p.orijentacija = 2;
    return p;
}

void BM_RsZaStampu(benchmark::State& state) {
    Memorija m(state);
    for (auto _ : state) {
        const RecordSet rs = modRs::NapraviRsIzGrida(*gLista, gKolone, true, 2);
        benchmark::DoNotOptimize(rs.RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * gLista->RecordCount());
}

// The report is built, loaded and destroyed inside the loop, so every iteration pays for a fresh
// layout and viewer.
void BM_PrvaStranaPregleda(benchmark::State& state) {
    Memorija m(state);
    for (auto _ : state) {
        Izv_Opsti pregled;
        pregled.rptIzvor = modStampa::NapraviListu(*gLista, gKolone, parametri());
        pregled.Ucitaj();
        benchmark::DoNotOptimize(pregled.CRViewer1->GetCurrentPageNumber());
    }
}

// Each stays 0 when its benchmark is filtered out or stops with an error; main tests for that
// before dividing.
double gSekundiPdf = 0, gSekundiGoliPdf = 0;

// The timed part includes laying out the list as well as writing the file, while the bare loop
// below starts from finished pages.
void BM_CeoPdf(benchmark::State& state) {
    Memorija m(state);
    const QString put = gDir->filePath(QStringLiteral("lista.pdf"));
    int strana = 0;
    QElapsedTimer t;
    t.start();
    for (auto _ : state) {
        const auto model = modStampa::NapraviListu(*gLista, gKolone, parametri());
        if (!model || !report::Crtac::izveziPdf(*model, put)) {
            state.SkipWithError("PDF nije upisan");
            // Returning here leaves gSekundiPdf unset, so a failed export yields no ratio.
            return;
        }
        strana = model->brojStrana();
    }
    gSekundiPdf = t.nsecsElapsed() / 1e9 / double(state.iterations());
    state.counters["strana"] = strana;
    state.counters["MB"] = QFile(put).size() / 1048576.0;
}

// The floor under the PDF: the same texts, lines and boxes of every page, taken from the laid-out
// pages beforehand, drawn at their places in their fonts onto the same PDF writer by a bare loop.
void BM_GoliPdf(benchmark::State& state) {
    struct Tekst {
        // Index into fontovi, so equal fonts are recognised by comparing integers while drawing.
        int font;
        QPointF mesto;
        QString tekst;
    };
    struct Strana {
        std::vector<Tekst> tekstovi;
        std::vector<QLine> linije;
        std::vector<QRect> okviri;
    };
    std::vector<QFont> fontovi;
    std::vector<Strana> strane;
    // Layout and collection happen before the timer and the benchmark loop start, so neither
    // counts them.
    const auto model = modStampa::NapraviListu(*gLista, gKolone, parametri());
    for (int i = 0; i < model->brojStrana(); ++i) {
        Strana& st = strane.emplace_back();
        for (const report::Stavka& s : model->stranica(i)->stavke) {
            if (s.vrsta == report::Stavka::Linija) st.linije.push_back(s.linija);
            if (s.vrsta == report::Stavka::Okvir) st.okviri.push_back(s.mesto);
            if (s.vrsta != report::Stavka::Tekst) continue;
            const QString tekst = model->tekst(s);
            if (tekst.isEmpty()) continue;
            const QFont f = report::Crtac::qfont(s.font);
            auto it = std::find(fontovi.begin(), fontovi.end(), f);
            // insert returns a valid iterator even when the vector reallocates, so the index
            // computed from it below holds. The first font gets 0, the next different one 1, and a
            // repeat of the first gets 0 again.
            if (it == fontovi.end()) it = fontovi.insert(fontovi.end(), f);
            // drawText with a point takes the baseline, while the item stores its top edge, hence
            // the added ascent: top 100 and ascent 12 draw at 112.
            st.tekstovi.push_back(
                {int(it - fontovi.begin()),
                 QPointF(s.mesto.left(), s.mesto.top() + QFontMetricsF(f).ascent()), tekst});
        }
    }
    const QString put = gDir->filePath(QStringLiteral("goli.pdf"));
    QElapsedTimer t;
    t.start();
    for (auto _ : state) {
        // Resolution and page layout are set before the painter begins, so they apply to the first
        // page. Painter and writer are destroyed at the end of each iteration, so finishing the
        // file is timed and its size is final when read after the loop.
        QPdfWriter pdf(put);
        pdf.setResolution(1200);
        pdf.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4),
                        model->podesavanje().orijentacija == report::Orijentacija::Polozeno
                            ? QPageLayout::Landscape
                            : QPageLayout::Portrait,
                        QMarginsF(0, 0, 0, 0)));
        QPainter p(&pdf);
        // Page coordinates run at 1440 to the inch and the writer at 1200, so 1440 units become
        // 1200 dots.
        p.scale(1200 / 1440.0, 1200 / 1440.0);
        for (size_t i = 0; i < strane.size(); ++i) {
            // The painter opens the first page itself; calling newPage for it too would leave a
            // blank page in front.
            if (i > 0) pdf.newPage();
            // No font has index -1, so the first text of each page sets its font; after that
            // setFont runs only when the index changes.
            int font = -1;
            for (const Tekst& x : strane[i].tekstovi) {
                if (x.font != font) p.setFont(fontovi[size_t(font = x.font)]);
                p.drawText(x.mesto, x.tekst);
            }
            // Width 15 is in page units: 12.5 dots after scaling, or 0.75 pt. The plain black pen
            // is put back below before the next page's texts.
            p.setPen(QPen(Qt::black, 15));
            for (const QLine& l : strane[i].linije) p.drawLine(l);
            for (const QRect& r : strane[i].okviri) p.drawRect(r);
            p.setPen(Qt::black);
        }
    }
    gSekundiGoliPdf = t.nsecsElapsed() / 1e9 / double(state.iterations());
    state.counters["strana"] = double(strane.size());
    state.counters["MB"] = QFile(put).size() / 1048576.0;
}

void BM_Xlsx(benchmark::State& state) {
    Memorija m(state);
    const QString put = gDir->filePath(QStringLiteral("lista.xlsx"));
    for (auto _ : state)
        modExcel::UpisiExcel(*gLista, gKolone, QStringLiteral("Spisak stavki"), put);
    state.counters["MB"] = QFile(put).size() / 1048576.0;
    state.SetItemsProcessed(state.iterations() * gLista->RecordCount());
}

void BM_Csv(benchmark::State& state) {
    Memorija m(state);
    const QString put = gDir->filePath(QStringLiteral("lista.csv"));
    for (auto _ : state) modExcel::IzveziUCSV(*gLista, gKolone, put);
    state.counters["MB"] = QFile(put).size() / 1048576.0;
    state.SetItemsProcessed(state.iterations() * gLista->RecordCount());
}

// Fixed iteration counts keep the library from calling these slow functions repeatedly to find a
// count. Real time includes waiting for the disk, which CPU time would miss.
BENCHMARK(BM_RsZaStampu)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PrvaStranaPregleda)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CeoPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_GoliPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_Xlsx)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);
BENCHMARK(BM_Csv)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own flags out of argv, leaving --redova for the loop below. There, text
    // that is not a number reads as 0 and is raised to 1 row.
    benchmark::Initialize(&argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--redova=", 9) == 0)
            gRedova = std::max(1, std::atoi(argv[i] + 9));

    // Must precede QApplication, which picks its platform when constructed. A platform already set
    // in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    RegistrujModule();
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "Nema privremenog foldera\n");
        return 1;
    }
    gDir = &dir;
    napraviListu(gRedova);
    // Shows what the list itself occupies before any benchmark: peak_MB includes that memory,
    // while rast_MB counts from the resident size at the start of the run.
    std::fprintf(stderr, "Lista %d x %d: VmRSS %.1f MB\n", gLista->RecordCount(),
                 gLista->FieldCount(), statusKb("VmRSS:") / 1024);

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gSekundiPdf > 0 && gSekundiGoliPdf > 0)
        std::printf("PDF / goli QPainter: %.2f (cilj <= 3)\n", gSekundiPdf / gSekundiGoliPdf);
    delete gLista;
    return 0;
}
