// The articles register on the 50,000 articles of bench/masterdata/Roba.h: its list read
// against the raw query of the same rows (goal within 1.5 times), a filter keystroke over the
// list in memory as the register filters it, and the price raise and re-coding of every article
// in one transaction against one raw bulk update (goal within 2 times).
#include "bench/masterdata/Roba.h"
#include "masterdata/artikli/AlatiRobe.h"
#include "masterdata/artikli/clsRoba.h"
#include "ui/RecordSetModel.h"
#include "ui/forma/ListaProxy.h"

#include <QSqlRecord>

using namespace zorel;

namespace {

using bench::kArtikala;
using bench::pripremi;

// The register's list: every article of the firm with its links, the register's condition.
void BM_RegistarRobeLista(benchmark::State& state) {
    if (!pripremi(state)) return;
    clsRoba roba;
    UslovRobe u;
    u.bezKnjiga = true;
    for (auto _ : state) {
        roba.NapuniListu(u);
        if (roba.rsLista.RecordCount() < kArtikala) return state.SkipWithError("lista");
    }
}

// The same joins read raw, every value taken once.
void BM_RegistarRobeListaSirovo(benchmark::State& state) {
    if (!pripremi(state)) return;
    const QSqlDatabase db = modBaza::cnBaza();
    for (auto _ : state) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.exec(QStringLiteral(
            "SELECT Roba.*, Roba.Rob_Stara_Sifra AS Temp_Id, Grupe_Roba.Grp_Red_Br, "
            "Grupe_Roba.Grp_Naziv, Grupe_Roba.Grp_Oznaka, Kat.Grp_Naziv AS Kategorija, "
            "Porezi.Por_Stopa, Porezi.Por_Opis, Tipovi_Roba.Tr_Naziv, Tipovi_Roba.Tr_Oznaka, "
            "Jedinice_Mere.Jm_Naziv, Jedinice_Mere.Jm_Oznaka, Konta.Kon_Konto, "
            "Pravna_Lica.Pl_Sifra, Pravna_Lica.Pl_Stara_Sifra, Pravna_Lica.Pl_Naziv, "
            "Drzave.Drz_NAZIV AS Drz_Naziv FROM Roba INNER JOIN Tipovi_Roba ON "
            "Tipovi_Roba.Tr_Id = Roba.Tr_Id LEFT JOIN Porezi ON Porezi.Por_Id = Roba.Por_Id "
            "LEFT JOIN Jedinice_Mere ON Jedinice_Mere.Jm_Id = Roba.Jm_Id LEFT JOIN Grupe_Roba ON "
            "Grupe_Roba.Grp_Id = Roba.Grp_Id LEFT JOIN Grupe_Roba Kat ON Kat.Grp_Id = "
            "Roba.Grp_Id_Kategorija LEFT JOIN Pravna_Lica ON Pravna_Lica.Pl_Id = "
            "Roba.Pl_Id_Proizvodjac LEFT JOIN Fizicka_Lica ON Fizicka_Lica.Fl_Id = "
            "Roba.Fl_Id_Proizvodjac LEFT JOIN Drzave ON Drzave.Drz_Id = Roba.Drz_Id_Porekla "
            "LEFT JOIN Konta ON Konta.Kon_Id = Roba.Kon_Id WHERE Roba.Kom_Id = 1 ORDER BY "
            "Roba.Rob_Sifra"));
        std::vector<QVariant> redovi;
        const int n = q.record().count();
        while (q.next())
            for (int k = 0; k < n; ++k) redovi.push_back(q.value(k));
        if (redovi.size() < size_t(kArtikala)) return state.SkipWithError("sirovo");
        benchmark::DoNotOptimize(redovi.data());
    }
}

// One keystroke in the name box: the register's filter over the bound list, the first rows
// the grid shows read.
void BM_RegistarRobeFilter(benchmark::State& state) {
    if (!pripremi(state)) return;
    clsRoba roba;
    roba.NapuniListu();
    RecordSetModel model;
    model.postavi(roba.rsLista);
    ListaProxy proxy;
    proxy.setSourceModel(&model);
    const QString kucano = QStringLiteral("kafa s");
    const int kolona = roba.rsLista.indeksPolja(QStringLiteral("Rob_NAZIV"));
    int i = 0, vidljivih = 0;
    for (auto _ : state) {
        modRs::Filter f;
        f.uslovi.push_back({.polje = QStringLiteral("Rob_NAZIV"),
                            .vrsta = modRs::Uslov::Vrsta::Sadrzi,
                            .tekst = kucano.left(1 + i++ % int(kucano.size()))});
        f.vezi(model.recordSet());
        proxy.postavi(std::move(f));
        vidljivih = proxy.rowCount();
        for (int r = 0; r < std::min(vidljivih, 40); ++r)
            benchmark::DoNotOptimize(proxy.index(r, kolona).data());
    }
    state.counters["vidljivih"] = vidljivih;
}

QVector<int> sviIdovi() {
    clsRoba roba;
    roba.NapuniListu();
    return AlatiRobe::IdoviListe(roba.rsLista);
}

void BM_PovecanjeCena(benchmark::State& state) {
    if (!pripremi(state)) return;
    const QVector<int> ids = sviIdovi();
    for (auto _ : state)
        if (!AlatiRobe::PovecajCene(ids, 0.1)) return state.SkipWithError("povecanje");
}

void BM_PovecanjeCenaSirovo(benchmark::State& state) {
    if (!pripremi(state)) return;
    const QSqlDatabase db = modBaza::cnBaza();
    for (auto _ : state) {
        Transakcija t(db);
        QSqlQuery q(db);
        q.prepare(
            QStringLiteral("UPDATE Roba SET Rob_Cena = ROUND(Rob_Cena + Rob_Cena * :p / 100, 5) "
                           "WHERE Kom_Id = 1"));
        q.bindValue(QStringLiteral(":p"), 0.1);
        if (!q.exec()) return state.SkipWithError("sirovo povecanje");
        t.Potvrdi();
    }
}

// Re-coding in the order of the names (the register sorted by "Naziv"), run twice per step
// with the order reversed, so that nearly every code changes each time.
void BM_Resifriranje(benchmark::State& state) {
    if (!pripremi(state)) return;
    clsRoba roba;
    roba.NapuniListu();
    roba.rsLista.setSort(QStringLiteral("Rob_NAZIV"));
    QVector<int> ids = AlatiRobe::IdoviListe(roba.rsLista);
    for (auto _ : state) {
        if (!AlatiRobe::Resifriraj(ids)) return state.SkipWithError("resifriranje");
        std::reverse(ids.begin(), ids.end());
    }
}

void BM_ResifriranjeSirovo(benchmark::State& state) {
    if (!pripremi(state)) return;
    const QSqlDatabase db = modBaza::cnBaza();
    for (auto _ : state) {
        Transakcija t(db);
        QSqlQuery q(db);
        // Every code written once, each a new value (the unique index checked per row).
        if (!q.exec(QStringLiteral(
                "UPDATE Roba SET Rob_Sifra = CASE WHEN Rob_Sifra LIKE 'x%' THEN SUBSTR(Rob_Sifra, "
                "2) ELSE 'x' || Rob_Sifra END WHERE Kom_Id = 1")))
            return state.SkipWithError("sirovo resifriranje");
        t.Potvrdi();
    }
}

BENCHMARK(BM_RegistarRobeLista)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RegistarRobeListaSirovo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RegistarRobeFilter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PovecanjeCena)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PovecanjeCenaSirovo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Resifriranje)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ResifriranjeSirovo)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
