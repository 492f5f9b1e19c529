// The real chooser windows, offscreen, on the folder's articles (50,000; --artikala=N) and
// partners: the opening (list read, bound, shown and painted) and the first key typed in each
// search box of a freshly opened chooser, sent as a real key event and timed from the key to
// the repainted grid, so that it holds building the box's search texts over the whole list;
// the keys after it are kept apart (counter sledeci_ms, the slowest). Goals: the first key
// under 50 ms, an opening after the first under 0.1 s.

#include "bench/ledger/Priprema.h"
#include "bench/masterdata/Roba.h"
#include "masterdata/artikli/F_Roba_Izbor.h"
#include "masterdata/partneri/F_PL_Izbor.h"
#include "masterdata/partneri/clsPravnaLica_BUS.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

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

// An opening after the first (which is timed apart: prvo_ms), with the statements each
// opening runs (SQLite).
template <class Forma>
void BM_Otvaranje(benchmark::State& state) {
    if (!bench::pripremi(state)) return;
    bool ne = false;
    clsPravnaLica_BUS::deljeni().Izbor(ne);  // the pick list as an earlier chooser left it
    static double prvo = -1;                 // the process's first opening of this chooser
    if (prvo < 0) {
        QElapsedTimer tm;
        tm.start();
        otvori<Forma>().reset();
        prvo = double(tm.nsecsElapsed()) / 1e6;
    }
    state.counters["prvo_ms"] = prvo;
    long naredbi = 0;
    for (auto _ : state) {
        bench::BrojacNaredbi b(modBaza::cnBaza());
        auto f = otvori<Forma>();
        state.PauseTiming();  // closing is no part of the opening
        naredbi += b.broj;
        f.reset();
        state.ResumeTiming();
    }
    state.counters["naredbi"] = double(naredbi) / double(std::max<int64_t>(1, state.iterations()));
}

// The article chooser opened after another workstation changed a price: the list is read
// again, as every opening read it before the list was kept.
void BM_OtvaranjePosleIzmene(benchmark::State& state) {
    if (!bench::pripremi(state)) return;
    const QSqlDatabase db = modBaza::cnBaza();
    long naredbi = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!bench::izmeniCenu(db)) {
            state.SkipWithError("izmena cene nije uspela");
            return;
        }
        state.ResumeTiming();
        bench::BrojacNaredbi b(db);
        auto f = otvori<F_Roba_Izbor>();
        state.PauseTiming();
        naredbi += b.broj;
        f.reset();
        state.ResumeTiming();
    }
    state.counters["naredbi"] = double(naredbi) / double(std::max<int64_t>(1, state.iterations()));
}

// Each step a fresh chooser: the first key of `kucano` in the box is timed, the keys after it
// (to the whole text) are measured apart.
template <class Forma>
void kucaj(benchmark::State& state, int polje, const char* kucano) {
    if (!bench::pripremi(state)) return;
    const QString tekst = QString::fromLatin1(kucano);
    double sledeci = 0;
    QElapsedTimer tm;
    for (auto _ : state) {
        state.PauseTiming();
        auto f = otvori<Forma>();
        QLineEdit* box = f->txtFilter(polje);
        if (!box) {
            state.SkipWithError("nema polja");
            return;
        }
        box->setFocus();
        state.ResumeTiming();
        QTest::keyClick(box, tekst.at(0).toLatin1());
        f->grid()->viewport()->repaint();
        state.PauseTiming();
        for (qsizetype i = 1; i < tekst.size(); ++i) {
            tm.restart();
            QTest::keyClick(box, tekst.at(i).toLatin1());
            f->grid()->viewport()->repaint();
            sledeci = std::max(sledeci, double(tm.nsecsElapsed()) / 1e6);
        }
        if (box->text() != tekst) {
            state.SkipWithError("polje ne pokazuje otkucano");
            return;
        }
        f.reset();
        state.ResumeTiming();
    }
    state.counters["sledeci_ms"] = sledeci;
}

void BM_RobaTaster(benchmark::State& state, int polje, const char* kucano) {
    kucaj<F_Roba_Izbor>(state, polje, kucano);
}
void BM_PartnerTaster(benchmark::State& state, int polje, const char* kucano) {
    kucaj<F_PL_Izbor>(state, polje, kucano);
}

BENCHMARK_TEMPLATE(BM_Otvaranje, F_Roba_Izbor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(BM_Otvaranje, F_PL_Izbor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_OtvaranjePosleIzmene)->Unit(benchmark::kMillisecond)->UseRealTime();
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
