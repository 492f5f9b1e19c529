// The employee register on 2,000 employments of one firm, each with its seniority, against one
// raw query of the same rows (goal within 2 times). The seniority is computed from the list's own
// rows, as the procedure counts it, not by one procedure call per row.
//
// Then the PP OD return of a run (ODNovi.cpp), the payroll runs and their salaries (Plate.cpp), and
// the payments to natural persons (IsplateFL.cpp), and the IMS turnover file (IzvozIMS.cpp).
//
//   QT_QPA_PLATFORM=offscreen bench_payroll [benchmark flags] [--radnika=N] [--meseci=N]
//   [--plata=N] [--motor=SQLite|PostgreSQL] (PostgreSQL: the server ZOREL_TEST_PG names;
//   a small run: --radnika=50 --meseci=3 --plata=20)
// Last, "Napravi plate" of the bulk gross bases (PravljenjePlata.cpp).
// Then the salary register of a run with its postings (RegistarPlata.cpp).
// Then the HTML pay slips of a run (IzvozListica.cpp).

#include "app/Moduli.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "bench/payroll/Bilansi.h"
#include "bench/payroll/Doprinosi.h"
#include "bench/payroll/GodisnjeListe.h"
#include "bench/payroll/IsplateFL.h"
#include "bench/payroll/IzvozIMS.h"
#include "bench/payroll/IzvozListica.h"
#include "bench/payroll/Krediti.h"
#include "bench/payroll/M4.h"
#include "bench/payroll/ODNovi.h"
#include "bench/payroll/ObrasciPlata.h"
#include "bench/payroll/PPP.h"
#include "bench/payroll/Plate.h"
#include "bench/payroll/PravljenjePlata.h"
#include "bench/payroll/RegistarPlata.h"
#include "bench/payroll/VirmaniPlata.h"
#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/Transakcija.h"
#include "payroll/zaposleni/F_Radnici_List.h"
#include "payroll/zaposleni/clsRadi.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace zorel;

namespace {

int gRadnika = bench::velicina(2000, 50);

// Persons in 20 places, employments of firm 1 over ten years with an initial seniority and a
// recognised percent with a fraction, two in three paid to an account (every fifth a passbook).
void napuni(const QSqlDatabase& db, int radnika) {
    Transakcija t(db);
    QList<int> mesta, radnaMesta;
    for (int i = 0; i < 20; ++i)
        mesta << Sql::skalar(db, s("INSERT INTO Mesta (MES_NAZIV) VALUES (:n) RETURNING Mes_Id"),
                             {{s("n"), s("Mesto %1").arg(i)}})
                     .toInt();
    for (int i = 0; i < 10; ++i)
        radnaMesta << Sql::skalar(db,
                                  s("INSERT INTO Radna_Mesta (Kom_Id, Rm_Sifra, Rm_Naziv) VALUES "
                                    "(1, :s, :n) RETURNING Rm_Id"),
                                  {{s("s"), s("%1").arg(i + 1, 3, 10, QLatin1Char('0'))},
                                   {s("n"), s("Radno mesto %1").arg(i)}})
                          .toInt();
    const int sss = Sql::skalar(db, s("SELECT MIN(Sss_Id) FROM Stepen_Skolske_Spreme")).toInt();
    const int banka =
        Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Naziv) VALUES ('Banka') RETURNING Pl_Id"))
            .toInt();
    clsRadi radi;
    for (int i = 0; i < radnika; ++i) {
        const int fl =
            Sql::skalar(db,
                        s("INSERT INTO Fizicka_Lica (FL_Sifra, FL_PREZIME, FL_IME, Mes_Id, Ops_Id, "
                          "Fl_Adresa, Fl_JMBG, FL_Zaposlen) VALUES (:s, :p, :i, :m, NULL, :a, :j, "
                          "-1) RETURNING Fl_Id"),
                        {{s("s"), s("%1").arg(i + 1, 5, 10, QLatin1Char('0'))},
                         {s("p"), s("Prezime %1").arg(i)},
                         {s("i"), s("Ime %1").arg(i % 97)},
                         {s("m"), mesta[i % mesta.size()]},
                         {s("a"), s("Ulica %1").arg(i % 300)},
                         {s("j"), s("%1").arg(101990710000LL + i, 13, 10, QLatin1Char('0'))}})
                .toInt();
        Radi z;
        z.lngFlId = fl;
        z.lngRmId = radnaMesta[i % radnaMesta.size()];
        z.lngSssId = sss;
        z.lngRedBr = i + 1;
        z.dtOd = QDateTime(QDate(2016, 1, 1).addDays(i * 3650 / radnika), QTime(0, 0));
        z.lngRadniStaz = i % 240;
        z.lngRadniStazDani = i % 45;
        z.dblProcenatStaza = i % 3 == 0 ? 62.5 : 100;
        z.dblStartniOsnov = 120 + i % 50;
        const int rad = radi.Dodaj(z);
        if (rad <= 0) throw Greska(s("Bench"), s("INSERT zaposlenja"));
        if (i % 3 != 2)
            Sql::izvrsi(db,
                        s("INSERT INTO Tekuci_Racuni (Bank_Id, Fl_Id, Rad_Id, Tr_Broj, "
                          "Tr_Za_Platu, Tr_Knjizica) VALUES (:b, :f, :r, :n, -1, :k)"),
                        {{s("b"), banka},
                         {s("f"), fl},
                         {s("r"), rad},
                         {s("n"), s("160-%1-12").arg(i)},
                         {s("k"), i % 5 == 0 ? -1 : 0}});
    }
    t.Potvrdi();
    Sql::izvrsi(db, s("ANALYZE"));
}

// The register's list: the firm's current employments, each with its seniority up to today.
void BM_RegistarRadnika(benchmark::State& state) {
    F_Radnici_List f;
    f.Show();
    for (auto _ : state) {
        f.Ucitaj();
        if (f.brojRedova() != gRadnika) return state.SkipWithError("lista");
    }
    state.SetItemsProcessed(state.iterations() * gRadnika);
}

// The same rows and columns read raw, every value taken once.
void BM_RegistarRadnikaSirovo(benchmark::State& state) {
    const QSqlDatabase db = modBaza::cnBaza();
    const QString sql = s(
        "SELECT r.Fl_Id, r.Rad_Id, f.Mes_Id, f.Ops_Id, f.Mz_Id, r.Rm_Id, r.Ss_Id, r.Sss_Id, "
        "r.Oj_Id, r.Rad_Red_Br, f.FL_PREZIME, f.Fl_Ime_Oca, f.FL_IME, m.MES_NAZIV, f.Fl_Adresa, "
        "o.Ops_NAZIV, f.Fl_JMBG, rm.Rm_Naziv, oj.Oj_Oznaka, f.FL_Zaposlen, r.Rad_Od, r.Rad_Do, "
        "r.Rad_Startni_Osnov, r.Rad_Dodatak_Na_Zvanje, r.Rad_Dodatak_Za_Uslove, r.Rad_Radni_Staz, "
        "r.Rad_Radni_Staz_Dani, r.Rad_Procenat_Staza, COALESCE(tr.Tr_Id, 0), "
        "CASE WHEN COALESCE(tr.Tr_Knjizica, 0) <> 0 THEN -1 ELSE 0 END, "
        "CASE WHEN tr.Tr_Id IS NULL THEN -1 ELSE 0 END "
        "FROM Radi r LEFT JOIN Fizicka_Lica f ON f.Fl_Id = r.Fl_Id "
        "LEFT JOIN Mesta m ON m.Mes_Id = f.Mes_Id LEFT JOIN Opstine o ON o.Ops_Id = f.Ops_Id "
        "LEFT JOIN Radna_Mesta rm ON rm.Rm_Id = r.Rm_Id "
        "LEFT JOIN Organizacione_Jedinice oj ON oj.Oj_Id = r.Oj_Id "
        "LEFT JOIN Tekuci_Racuni tr ON tr.Tr_Id = (SELECT t.Tr_Id FROM Tekuci_Racuni t "
        "WHERE t.Rad_Id = r.Rad_Id ORDER BY CASE WHEN COALESCE(t.Tr_Za_Platu, 0) <> 0 THEN 0 "
        "ELSE 1 END, t.Tr_Id LIMIT 1) "
        "WHERE r.Kom_Id = :KomId AND (r.Rad_Do IS NULL OR r.Rad_Do >= :Danas) "
        "ORDER BY r.Rad_Red_Br, r.Rad_Id");
    const Sql::Vezivanja v{{s("KomId"), 1},
                           {s("Danas"), QDateTime(QDate::currentDate(), QTime(0, 0))}};
    for (auto _ : state)
        if (bench::sirovUpit(db, sql, v) != gRadnika) return state.SkipWithError("sirovo");
    state.SetItemsProcessed(state.iterations() * gRadnika);
}

BENCHMARK(BM_RegistarRadnika)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RegistarRadnikaSirovo)->Unit(benchmark::kMillisecond)->UseRealTime();

QString gSamo;  // empty: every measure

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    QString motor = s("SQLite");
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--radnika=", 10) == 0)
            gRadnika = std::max(1, std::atoi(argv[i] + 10));
        else if (std::strncmp(argv[i], "--samo=", 7) == 0)
            gSamo = QString::fromLatin1(
                argv[i] + 7);  // one measure: "potvrde", "listici", "bilansi", "od" or "ppp"
        else if (std::strncmp(argv[i], "--motor=", 8) == 0)
            motor = QString::fromLatin1(argv[i] + 8);  // SQLite (default) or PostgreSQL
        else if (!bench::opcijaPlata(argv[i]) && !bench::opcijaKredita(argv[i]) &&
                 !bench::opcijaIzvozIMS(argv[i]))
            bench::opcijaIsplataFL(argv[i]);

    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);  // the register's window, offscreen
    RegistrujModule();
    const int rez = bench::izvrsiNaMotorima(motor, [](const bench::Motor& m) {
        if (gSamo == s("potvrde")) return bench::meriPotvrdePPP(m);
        if (gSamo == s("listici")) return bench::meriIzvozListica(m);
        if (gSamo == s("bilansi")) return bench::meriBilanse(m);
        if (gSamo == s("od")) return bench::meriODNovi(m);
        if (gSamo == s("ppp")) return bench::meriPPP(m);
        QSqlDatabase db = bench::otvoriGlavnu(m, "radnici");
        napuni(db, gRadnika);
        benchmark::RunSpecifiedBenchmarks();
        bench::zatvoriGlavnu(db);
        const bool od = bench::meriODNovi(m);
        const bool plate = bench::meriPlate(m);
        const bool doprinosi = bench::meriDoprinose(m);
        const bool virmani = bench::meriVirmanePlata(m);
        const bool isplate = bench::meriIsplateFL(m);
        const bool ims = bench::meriIzvozIMS(m);
        const bool pravljenje = bench::meriPravljenjePlata(m);
        const bool obrasci = bench::meriObrascePlata(m);
        const bool godisnje = bench::meriGodisnjeListe(m);
        const bool registar = bench::meriRegistarPlata(m);
        const bool listici = bench::meriIzvozListica(m);
        const bool m4 = bench::meriM4(m);
        const bool ppp = bench::meriPPP(m);
        const bool bilansi = bench::meriBilanse(m);
        const bool potvrde = bench::meriPotvrdePPP(m);
        return bench::meriKredite(m) && plate && doprinosi && virmani && isplate && ims &&
               pravljenje && obrasci && godisnje && registar && listici && m4 && ppp && od &&
               bilansi && potvrde;
    });
    benchmark::Shutdown();
    return rez;
}
