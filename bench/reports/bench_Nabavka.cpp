// The purchases and sales overview over a year of 500,000 document lines (three in five sold,
// two in five bought) of 2,000 partners and 10,000 articles: a move in the partner list, which
// refills the goods list and the card, against the raw reads of the same rows (goal within 2
// times); the views read through the headers' indexes by firm and date. Then the salesperson
// reports and the structures (bench_Prodavci.cpp) and the daily catering account with the
// eco-tax list (bench_DPU.cpp).
//
//   QT_QPA_PLATFORM=offscreen bench_reports [benchmark flags] [--linija=N] [--partnera=N]
//   [--artikala=N] [--samo=nabavka|prodavci|dpu] [--motor=SQLite|PostgreSQL]
//   (PostgreSQL: the server ZOREL_TEST_PG names)
//   With ZOREL_BENCH_PLAN set SQLite's plans of a move's two statements are printed first.

#include "app/Moduli.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "bench/reports/Delovi.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/RecordSet.h"
#include "data/Transakcija.h"
#include "reports/pregledi/Pre_Nabavka.h"

#include <benchmark/benchmark.h>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace zorel;

namespace {

int gLinija = bench::velicina(500000, 600);
int gPartnera = bench::velicina(2000, 12);
int gArtikala = bench::velicina(10000, 60);
constexpr int kLinijaPoDokumentu = 10;
constexpr int kGodina = 2025;
constexpr int kPomeranja = 20;  // rows moved to per measured run

// Partners, articles at rates 10 and 20 %, then the year's outgoing and incoming invoices, each
// of ten lines with a fractional quantity, a price with cents and (sold) a discount. A partner
// buys or sells a few hundred articles of its own range, so its goods list is a real list.
void napuni(const QSqlDatabase& db) {
    using bench::VisestrukiUpis;
    Transakcija t(db);
    {
        VisestrukiUpis p(db, s("Pravna_Lica"), {s("Pl_Sifra"), s("Pl_Naziv")});
        for (int i = 0; i < gPartnera; ++i)
            p.dodaj({s("N%1").arg(i + 1, 4, 10, QLatin1Char('0')), s("Partner %1").arg(i, 5)});
        p.zavrsi();
        VisestrukiUpis r(db, s("Roba"),
                         {s("Kom_Id"), s("Tr_Id"), s("Por_Id"), s("Rob_Sifra"), s("Rob_NAZIV")});
        for (int i = 0; i < gArtikala; ++i)
            r.dodaj({1, 13, i % 3 == 0 ? 5 : 4, s("R%1").arg(i, 6, 10, QLatin1Char('0')),
                     s("Artikal %1").arg(i)});
        r.zavrsi();
    }
    const int pl0 = Sql::skalar(db, s("SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE Pl_Sifra = "
                                      "'N0001'"))
                        .toInt();
    const int rob0 = Sql::skalar(db, s("SELECT MIN(Rob_Id) FROM Roba")).toInt();
    const int dokumenata = std::max(2, gLinija / kLinijaPoDokumentu);
    const int izlaznih = dokumenata * 3 / 5;
    const int raspon = std::max(1, std::min(gArtikala, 300));
    auto artikal = [&](int dok, int k, int partner) {
        return rob0 + (partner * 37 + (dok * 7 + k * 13) % raspon) % gArtikala;
    };
    auto datum = [](int i) { return QDateTime(QDate(kGodina, 1, 1).addDays(i % 365), QTime()); };
    {
        VisestrukiUpis z(
            db, s("Zi_Rac"),
            {s("Kom_Id"), s("Pl_Id"), s("Zir_Red_Br"), s("Zir_Br_Dok"), s("Zir_Datum")});
        for (int i = 0; i < izlaznih; ++i)
            z.dodaj({1, pl0 + i % gPartnera, i + 1, s("%1/25").arg(i + 1), datum(i)});
        z.zavrsi();
        const int prvi = Sql::skalar(db, s("SELECT MIN(Zir_Id) FROM Zi_Rac")).toInt();
        VisestrukiUpis l(db, s("Si_Rac"),
                         {s("Zir_Id"), s("Rob_Id"), s("Por_Id"), s("Sir_Red_Br"), s("Sir_Kolicina"),
                          s("Sir_Cena"), s("Sir_Rabat"), s("Sir_Porez")});
        for (int i = 0; i < izlaznih; ++i)
            for (int k = 0; k < kLinijaPoDokumentu; ++k)
                l.dodaj({prvi + i, artikal(i, k, i % gPartnera), 4, k + 1, 3.333, 99.99,
                         k % 4 == 0 ? 7.5 : 0.0, 63.99});
        l.zavrsi();
    }
    {
        VisestrukiUpis z(
            db, s("Zu_Rac"),
            {s("Kom_Id"), s("Pl_Id"), s("Zur_Red_Br"), s("Zur_Br_Dok"), s("Zur_Datum")});
        for (int i = 0; i < dokumenata - izlaznih; ++i)
            z.dodaj({1, pl0 + (i * 7) % gPartnera, i + 1, s("U%1").arg(i + 1), datum(i * 3)});
        z.zavrsi();
        const int prvi = Sql::skalar(db, s("SELECT MIN(Zur_Id) FROM Zu_Rac")).toInt();
        VisestrukiUpis l(db, s("Su_Rac"),
                         {s("Zur_Id"), s("Rob_Id"), s("Por_Id"), s("Sur_Red_Br"), s("Sur_Kolicina"),
                          s("Sur_Neto_Cen"), s("Sur_Vrednost")});
        for (int i = 0; i < dokumenata - izlaznih; ++i)
            for (int k = 0; k < kLinijaPoDokumentu; ++k)
                l.dodaj(
                    {prvi + i, artikal(i, k, (i * 7) % gPartnera), 4, k + 1, 2.5, 40.01, 100.03});
        l.zavrsi();
    }
    t.Potvrdi();
    for (const char* tabela : {"Pravna_Lica", "Roba", "Zi_Rac", "Si_Rac", "Zu_Rac", "Su_Rac"})
        Sql::izvrsi(db, s("ANALYZE ") + QLatin1String(tabela));
}

std::unique_ptr<Pre_Nabavka> gOkno;

QTableView* partneri() { return gOkno->grdPar(); }

// The window on the year, partners leading.
bool otvoriOkno() {
    gOkno = std::make_unique<Pre_Nabavka>();
    gOkno->findChild<QDateEdit*>(s("dtpOd"))->setDate(QDate(kGodina, 1, 1));
    gOkno->findChild<QDateEdit*>(s("dtpDo"))->setDate(QDate(kGodina, 12, 31));
    gOkno->findChild<QPushButton*>(s("cmdOsvezi"))->click();
    return partneri()->model()->rowCount() == gPartnera;
}

// Moves the partner list's current row over the first rows, each move refilling the goods list
// and the card. The rows the refills showed.
long pomeriPartnere() {
    QTableView* g = partneri();
    long redova = 0;
    const int n = std::min(kPomeranja, g->model()->rowCount());
    for (int i = 1; i <= n; ++i) {
        g->setCurrentIndex(g->model()->index(i % g->model()->rowCount(), 0));
        redova += gOkno->grdRoba()->model()->rowCount() + gOkno->grdStavke()->model()->rowCount();
    }
    return redova;
}

void BM_PomeranjePartnera(benchmark::State& state) {
    long redova = 0;
    for (auto _ : state) redova = pomeriPartnere();
    if (redova == 0) return state.SkipWithError("prazne liste");
    state.counters["redova"] = double(redova);
    state.SetItemsProcessed(state.iterations() * kPomeranja);
}

// The same rows raw, straight from the documents' tables: a partner's goods summed over its
// sold and bought lines, then the card of its first article.
QString sirovaRoba(const QSqlDatabase& db) {
    const auto m = Dijalekt::motor(db);
    return s("SELECT r.Rob_Id, r.Rob_Sifra, r.Rob_NAZIV, SUM(q.Ulaz), SUM(q.Izlaz), SUM(q.Vu), "
             "SUM(q.Vi) FROM (SELECT s.Rob_Id, 0 AS Ulaz, s.Sir_Kolicina AS Izlaz, 0 AS Vu, %1 AS "
             "Vi FROM Zi_Rac z JOIN Si_Rac s ON s.Zir_Id = z.Zir_Id WHERE z.Kom_Id = ? AND "
             "z.Pl_Id = ? AND z.Zir_Datum >= ? AND z.Zir_Datum < ? UNION ALL SELECT s.Rob_Id, "
             "s.Sur_Kolicina, 0, %2, 0 FROM Zu_Rac z JOIN Su_Rac s ON s.Zur_Id = z.Zur_Id WHERE "
             "z.Kom_Id = ? AND z.Pl_Id = ? AND z.Zur_Datum >= ? AND z.Zur_Datum < ?) q JOIN Roba "
             "r ON r.Rob_Id = q.Rob_Id GROUP BY r.Rob_Id, r.Rob_Sifra, r.Rob_NAZIV ORDER BY "
             "r.Rob_Sifra")
        .arg(Dijalekt::zaokruzi(
                 m, s("s.Sir_Kolicina * s.Sir_Cena * (100 - COALESCE(s.Sir_Rabat, 0)) / 100"), 2),
             Dijalekt::zaokruzi(m, s("s.Sur_Vrednost"), 2));
}
const char* const kSirovaKartica =
    "SELECT * FROM (SELECT z.Zir_Datum AS Datum, 'IR ' || z.Zir_Br_Dok AS Dokument, "
    "s.Sir_Kolicina AS Kolicina, s.Sir_Cena AS Cena FROM Zi_Rac z JOIN Si_Rac s ON s.Zir_Id = "
    "z.Zir_Id WHERE z.Kom_Id = ? AND z.Pl_Id = ? AND s.Rob_Id = ? AND z.Zir_Datum >= ? AND "
    "z.Zir_Datum < ? UNION ALL SELECT z.Zur_Datum, 'UR ' || z.Zur_Br_Dok, s.Sur_Kolicina, "
    "s.Sur_Neto_Cen FROM Zu_Rac z JOIN Su_Rac s ON s.Zur_Id = z.Zur_Id WHERE z.Kom_Id = ? AND "
    "z.Pl_Id = ? AND s.Rob_Id = ? AND z.Zur_Datum >= ? AND z.Zur_Datum < ?) c ORDER BY "
    "Datum";

void BM_PomeranjePartneraSirovo(benchmark::State& state) {
    const QSqlDatabase db = modBaza::cnBaza();
    // The partners in the window's order (by name), so both sides read the same partners.
    QList<int> pl;
    RecordSet rs = Sql::upit(
        db, s("SELECT Pl_Id FROM Pravna_Lica WHERE Pl_Sifra LIKE 'N%' ORDER BY Pl_Naziv"));
    for (; !rs.Eof(); rs.MoveNext()) pl << rs.value(0).toInt();
    const QDateTime od(QDate(kGodina, 1, 1), QTime()), do_(QDate(kGodina + 1, 1, 1), QTime());
    long redova = 0;
    for (auto _ : state) {
        redova = 0;
        const int n = std::min(kPomeranja, int(pl.size()));
        for (int i = 1; i <= n; ++i) {
            const int p = pl[i % pl.size()];
            bench::SirovUpis roba(db, sirovaRoba(db));
            const auto redovi = roba.redovi({1, p, od, do_, 1, p, od, do_});
            redova += long(redovi.size());
            if (redovi.empty()) continue;
            bench::SirovUpis kartica(db, s(kSirovaKartica));
            redova += long(
                kartica.redovi({1, p, redovi.front()[0], od, do_, 1, p, redovi.front()[0], od, do_})
                    .size());
        }
    }
    if (redova == 0) return state.SkipWithError("prazno");
    state.counters["redova"] = double(redova);
    state.SetItemsProcessed(state.iterations() * kPomeranja);
}

// The plans of a move's statements for the second partner and one article.
void ispisiPlanove(const QSqlDatabase& db) {
    UpitiNabavke::Filteri f;
    f.komId = 1;
    f.od = QDate(kGodina, 1, 1);
    f.do_ = QDate(kGodina, 12, 31);
    const UpitiNabavke::Partner p{
        Sql::skalar(db, s("SELECT MIN(Pl_Id) FROM Pravna_Lica WHERE Pl_Sifra = 'N0002'")).toInt(),
        0, 0};
    if (Dijalekt::motor(db) != Dijalekt::Motor::SQLite) return;  // the server's are not prepared
    const QString objasni = s("EXPLAIN QUERY PLAN ");
    for (const auto& u : {UpitiNabavke::roba(f, false, p), UpitiNabavke::kartica(f, p, 5)}) {
        for (RecordSet rs = Sql::upit(db, objasni + u.sql, u.vezivanja); !rs.Eof(); rs.MoveNext())
            std::fprintf(stderr, "%s\n", qPrintable(rs.value(rs.FieldCount() - 1).toString()));
        std::fprintf(stderr, "----\n");
    }
}

BENCHMARK(BM_PomeranjePartnera)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PomeranjePartneraSirovo)->Unit(benchmark::kMillisecond)->UseRealTime();

// The overview's move on its year: the window filled, then the google benchmarks.
bool meriNabavku(const bench::Motor& m) {
    QSqlDatabase db = bench::otvoriGlavnu(m, "nabavka");
    napuni(db);
    if (std::getenv("ZOREL_BENCH_PLAN")) ispisiPlanove(db);
    const bool ok = otvoriOkno();
    if (!ok)
        std::fprintf(stderr, "the partner list has %d rows, not %d\n",
                     partneri()->model()->rowCount(), gPartnera);
    else
        benchmark::RunSpecifiedBenchmarks();
    gOkno.reset();
    bench::zatvoriGlavnu(db);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    QString motor = s("SQLite");
    const char* samo = nullptr;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--linija=", 9) == 0)
            gLinija = std::max(20, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--partnera=", 11) == 0)
            gPartnera = std::max(2, std::atoi(argv[i] + 11));
        else if (std::strncmp(argv[i], "--artikala=", 11) == 0)
            gArtikala = std::max(2, std::atoi(argv[i] + 11));
        else if (std::strncmp(argv[i], "--motor=", 8) == 0)
            motor = QString::fromLatin1(argv[i] + 8);  // SQLite (default) or PostgreSQL
        else if (std::strncmp(argv[i], "--samo=", 7) == 0)
            samo = argv[i] + 7;

    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);  // the overview's window, offscreen
    RegistrujModule();
    const auto deo = [samo](const char* ime) { return !samo || std::strcmp(samo, ime) == 0; };
    const int rez = bench::izvrsiNaMotorima(motor, [&deo](const bench::Motor& m) {
        bool ok = true;
        if (deo("nabavka")) ok = meriNabavku(m);
        if (deo("prodavci")) ok = bench::MeriProdavce(m) && ok;
        if (deo("dpu")) ok = bench::MeriDPU(m) && ok;
        return ok;
    });
    benchmark::Shutdown();
    return rez;
}
