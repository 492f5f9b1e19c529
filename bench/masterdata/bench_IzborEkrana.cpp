// The real chooser windows, offscreen, on 50,000 articles and the folder's 50,000 partners:
// the opening (list read, bound, shown and painted) and a keystroke in each search box, timed
// from the key to the repainted grid. The text is typed letter by letter from an empty box,
// so every cycle holds the first keystroke over the whole list. Goals: a keystroke under
// 50 ms, the opening under 0.3 s.

#include "bench/masterdata/Roba.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <memory>

using namespace zorel;

namespace {

template <class Forma>
std::unique_ptr<Forma> otvori() {
    auto f = std::make_unique<Forma>();
    f->show();
    f->grid()->viewport()->repaint();
    return f;
}

template <class Forma>
void BM_Otvaranje(benchmark::State& state) {
    if (!bench::pripremi(state)) return;
    bool ne = false;
    clsPravnaLica_BUS::deljeni().Izbor(ne);  // the pick list as an earlier chooser left it
    for (auto _ : state) {
        auto f = otvori<Forma>();
        state.PauseTiming();  // closing is no part of the opening
        f.reset();
        state.ResumeTiming();
    }
}

// One key per step: the box shows the next prefix of `kucano`, from empty to whole and over.
template <class Forma>
void kucaj(benchmark::State& state, int polje, const char* kucano) {
    if (!bench::pripremi(state)) return;
    const auto f = otvori<Forma>();
    QLineEdit* box = f->txtFilter(polje);
    if (!box) {
        state.SkipWithError("nema polja");
        return;
    }
    const QString tekst = QString::fromLatin1(kucano);
    int i = 0;
    double najvise = 0;
    QElapsedTimer tm;
    for (auto _ : state) {
        tm.restart();
        box->setText(tekst.left(i++ % int(tekst.size() + 1)));
        f->grid()->viewport()->repaint();
        najvise = std::max(najvise, double(tm.nsecsElapsed()) / 1e6);
    }
    state.counters["najvise_ms"] = najvise;
}

void BM_RobaTaster(benchmark::State& state, int polje, const char* kucano) {
    kucaj<F_Roba_Izbor>(state, polje, kucano);
}
void BM_PartnerTaster(benchmark::State& state, int polje, const char* kucano) {
    kucaj<F_PL_Izbor>(state, polje, kucano);
}

BENCHMARK_TEMPLATE(BM_Otvaranje, F_Roba_Izbor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_Otvaranje, F_PL_Izbor)->Unit(benchmark::kMillisecond)->UseRealTime();
#define TASTER(fn, ime, polje, tekst) \
    BENCHMARK_CAPTURE(fn, ime, polje, tekst)->Unit(benchmark::kMillisecond)->UseRealTime()
TASTER(BM_RobaTaster, txtSifra, 0, "1200");
TASTER(BM_RobaTaster, txtSifraDob, 1, "d123");
TASTER(BM_RobaTaster, txtStaraSifra, 2, "123");
TASTER(BM_RobaTaster, txtBarKod, 3, "8600");
TASTER(BM_RobaTaster, txtNaziv, 4, "kafa s");
TASTER(BM_PartnerTaster, sifra, 0, "0012");
TASTER(BM_PartnerTaster, pomocna, 1, "12");
TASTER(BM_PartnerTaster, naziv, 2, "mar*pro");
TASTER(BM_PartnerTaster, mesto, 3, "mesto 1");
TASTER(BM_PartnerTaster, pib, 4, "1234");

}  // namespace
