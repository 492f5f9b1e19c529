// The fixed assets' state on a day: 10,000 assets with five years of monthly depreciation
// lines, 20,000 activities and 5,000 location changes; the register's list (s_OS_Lista), a
// grouped list (s_OS_Lista_Po_Grupama) and the chooser's rows (s_OS_Izbor) against the state
// summed raw in one query each (goal within 2 times); the three grouped prints of the state
// (first page and whole report) and the state screens' lists (by group, by account, the
// overview) against the raw list query of the same rows (goal within 2 times); the location
// changes' register list and their summary by units over their period against their raw
// queries (the same). Then 1,000 assets moved into a business unit's database against the
// same rows written raw in one transaction (goal within 3 times).
//
//   bench_assets [benchmark flags] [--sredstava=N] [--prenos=N] [--motor=SQLite|PostgreSQL]
//   (PostgreSQL: the server ZOREL_TEST_PG names)

#include "app/Moduli.h"
#include "assets/os/F_OS_Sel.h"
#include "assets/os/Stanje.h"
#include "assets/os/clsOS_BUS.h"
#include "assets/os/rptOSStanje.h"
#include "assets/promene/clsPromeneLokacijaOS.h"
#include "bench/Velicina.h"
#include "bench/ledger/Priprema.h"
#include "core/Modalno.h"
#include "core/Sat.h"
#include "core/modBaza.h"
#include "core/modMetod.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "ui/forma/Registar.h"
#include "ui/forma/modRs.h"
#include "ui/report/StranicaModel.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QSet>
#include <QSqlQuery>
#include <QStandardPaths>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace zorel;

namespace {

// Plain variables, not constants, because main overwrites them from --sredstava and --prenos. The
// row counts the benchmarks expect are worked out from them at run time, so the data and the
// checks follow the same size.
int gSredstava = bench::velicina(10000, 40);
// A number above gSredstava moves every asset, since zaPrenos also stops when the assets run out.
int gPrenos = bench::velicina(1000, 5);
// Assets are dealt round these in turn (i % 4, i % 5). Both numbers are also expected row counts:
// kGrupa for the lists by group, kJedinica for the summary of changes by unit pairs.
constexpr int kGrupa = 4, kJedinica = 5;
// Every date is counted from this day: purchases fall on days 0 to 299, activities on days 400 to
// 1399, location changes on days 700 to 1199, and the calculations cover the 60 months from
// January 2021 to December 2025.
const QDate kPocetak(2021, 1, 1);
QString gJedinica;  // the business unit's connection string

// Two for each asset, as napuni takes the asset as i % gSredstava. With an even number of assets
// both have the same parity of i, so even assets get two purchases and odd ones two write-offs.
int ukupnoAktivnosti() { return gSredstava * 2; }
// One change for every second asset. The floor of 1 keeps the list from being empty.
int ukupnoPromena() { return std::max(1, gSredstava / 2); }

// Midnight at the start of the day, the form in which napuni stores its dates.
QDateTime danBench(const QDate& d) { return QDateTime(d, QTime(0, 0)); }

// The statement has to end in RETURNING with the key, because the one value read back is taken as
// the new row's id.
qint64 umetniBench(const QSqlDatabase& db, const char* sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(db, QLatin1String(sql), v).toLongLong();
}

// Groups, units, two activity types, the assets (a tenth small inventory), one posted
// calculation per month with a line per asset, activities and posted changes between units.
void napuni(const QSqlDatabase& db) {
    // All rows go in under one transaction, as a commit for each of several hundred thousand
    // inserts would take most of the preparation time.
    Transakcija t(db);
    QList<qint64> grupe, jedinice;
    for (int i = 0; i < kGrupa; ++i)
        grupe << umetniBench(db,
                             "INSERT INTO Amortizacione_Grupe (Va_Id, Amgr_Sifra, Amgr_Naziv, "
                             "Amgr_Stopa_Amortizacije) VALUES (1, :s, :n, 12.5) RETURNING Amgr_Id",
                             {{s("s"), s("G%1").arg(i)}, {s("n"), s("Grupa %1").arg(i)}});
    // The codes are "1" to "5", and pripremiJedinicu writes the same codes and names into the
    // unit's database.
    for (int i = 0; i < kJedinica; ++i)
        jedinice << umetniBench(db,
                                "INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                                "VALUES (1, :s, :n) RETURNING Oj_Id",
                                {{s("s"), s("%1").arg(i + 1)}, {s("n"), s("Jedinica %1").arg(i)}});
    // Flags are stored as -1 for yes and 0 for no, and the queries test them with <> 0. With
    // Taos_Smanjuje_Kolicinu at 0, the raw state adds this type's Aos_Kolicina and Aos_Vrednost.
    const qint64 nabavka =
        umetniBench(db,
                    "INSERT INTO Tipovi_Aktivnosti_OS (Taos_Naziv, Taos_Smanjuje_Kolicinu, "
                    "Taos_Povecava_Kolicinu, Taos_Nabavna_Vrednost, Taos_Otpisana_Vrednost) "
                    "VALUES ('Nabavka', 0, -1, -1, 0) RETURNING Taos_Id");
    // The type that reduces: the raw state takes its Aos_Kolicina and Aos_Nabavna_Vrednost off the
    // asset and lowers the written-off sum by Aos_Otpisana_Vrednost.
    const qint64 rashod =
        umetniBench(db,
                    "INSERT INTO Tipovi_Aktivnosti_OS (Taos_Naziv, Taos_Smanjuje_Kolicinu, "
                    "Taos_Povecava_Kolicinu, Taos_Nabavna_Vrednost, Taos_Otpisana_Vrednost) "
                    "VALUES ('Rashod', -1, 0, 0, 0) RETURNING Taos_Id");
    // Values are bound by position, so the list given to izvrsi below must keep the order of the
    // question marks.
    bench::SirovUpis os(
        db, s("INSERT INTO Osnovna_Sredstva (Kom_Id, Amgr_Id, Va_Id, Stos_Id, Oj_Id, Jm_Id, "
              "Os_Red_Br, Os_Inventarni_Broj, Os_Naziv, Os_Stopa_Amortizacije, Os_Kolicina, "
              "Os_Datum_Nabavke, Os_Nabavna_Vrednost, Os_Otpisana_Vrednost, "
              "Os_Trenutna_Vrednost, Os_Do_5g) VALUES (1, ?, 1, 1, ?, 750, ?, ?, ?, 12.5, ?, ?, "
              "?, 0, ?, ?) RETURNING Os_Id"));
    // Ids in order of insertion: sredstva[i] is the asset made with index i, so later loops find
    // its unit again as i % kJedinica without a query.
    QList<qint64> sredstva;
    for (int i = 0; i < gSredstava; ++i) {
        // Runs from 1000 to 4199.68 (96 * 33.33 on top) and is also stored as the current value,
        // as nothing is written off yet.
        const double nabavna = 1000 + (i % 97) * 33.33;
        // The quantity starts at 3 to 7. Two write-offs of 1 leave at least 1, so each asset still
        // has a positive quantity for the chooser. Every tenth asset, from index 0, gets Os_Do_5g
        // = -1 and drops out of the ordinary lists.
        sredstva << os.izvrsi({grupe[i % kGrupa], jedinice[i % kJedinica], i + 1,
                               QString::number(100000 + i), s("Sredstvo %1").arg(i), 3 + i % 5,
                               danBench(kPocetak.addDays(i % 300)), nabavna, nabavna,
                               i % 10 == 0 ? -1 : 0});
    }
    bench::SirovUpis stavka(db, s("INSERT INTO Stavke_Obracuna_OS (Zoos_Id, Os_Id, Oj_Id, "
                                  "Soos_Od, Soos_Do, Soos_Amortizacija, Soos_Stopa) "
                                  "VALUES (?, ?, ?, ?, ?, ?, 12.5)"));
    // At 10,000 assets this makes 600,000 lines, by far the largest table and the main cost of
    // summing the state.
    for (int m = 0; m < 60; ++m) {
        const QDate od = kPocetak.addMonths(m);
        // The header must be posted (-1), since the raw state leaves out the lines of calculations
        // whose Zoos_Proknjizeno is 0.
        const qint64 z = umetniBench(db,
                                     "INSERT INTO Zaglavlja_Obracuna_OS (Kom_Id, "
                                     "Zoos_Knjigovodstveni, Zoos_Poreski, Zoos_Proknjizeno) "
                                     "VALUES (1, -1, 0, -1) RETURNING Zoos_Id");
        // A line ends on the last day of its month: for February 2021, 1 February plus a month
        // less a day gives 28 February. The amounts run from 5 to 5.12, so 60 months write off at
        // most 307.20, less than the lowest purchase value.
        for (int i = 0; i < gSredstava; ++i)
            stavka.izvrsi({z, sredstva[i], jedinice[i % kJedinica], danBench(od),
                           danBench(od.addMonths(1).addDays(-1)), 5 + (i % 13) * 0.01});
    }
    bench::SirovUpis akt(db, s("INSERT INTO Aktivnosti_OS (Taos_Id, Os_Id, Oj_Id, Aos_Datum, "
                               "Aos_Kolicina, Aos_Vrednost, Aos_Nabavna_Vrednost, "
                               "Aos_Otpisana_Vrednost, Aos_Proknjizeno) "
                               "VALUES (?, ?, ?, ?, 1, ?, ?, 0, ?)"));
    // The index goes over the assets twice: at 10,000 assets, i = 3 and i = 10003 both belong to
    // asset 3.
    for (int i = 0; i < ukupnoAktivnosti(); ++i) {
        const int a = i % gSredstava;
        // Purchases and write-offs alternate. They differ in the value column the state reads:
        // Aos_Vrednost for a purchase, Aos_Nabavna_Vrednost for a write-off, which is why a
        // purchase gets 0.0 there.
        const bool dodaje = i % 2 == 0;
        // Every seventh activity (i = 0, 7, 14 and so on) stays unposted, so a query that forgets
        // the posted filter would sum a different state.
        akt.izvrsi({dodaje ? nabavka : rashod, sredstva[a], jedinice[a % kJedinica],
                    danBench(kPocetak.addDays(400 + i % 1000)), 250.25, dodaje ? 0.0 : 120.12,
                    i % 7 == 0 ? 0 : -1});
    }
    bench::SirovUpis promena(
        db, s("INSERT INTO Promene_Lokacija_OS (Kom_Id, Os_Id, Oj_Id_Izvor, Oj_Id_Ponor, "
              "Plos_Datum, Plos_Kolicina, Plos_Nabavna_Vrednost, Plos_Otpisana_Vrednost, "
              "Plos_Proknjizeno) VALUES (1, ?, ?, ?, ?, 1, 100.10, 20.02, -1)"));
    // Takes assets 0, 2, 4 and so on, each once, and moves one piece from the asset's own unit to
    // the next, the last unit wrapping to the first. The sources run 0, 2, 4, 1, 3, so five
    // changes already give all five pairs of units.
    for (int i = 0; i < ukupnoPromena(); ++i) {
        const int a = (i * 2) % gSredstava;
        promena.izvrsi({sredstva[a], jedinice[a % kJedinica], jedinice[(a + 1) % kJedinica],
                        danBench(kPocetak.addDays(700 + i % 500))});
    }
    t.Potvrdi();
    // Run after the commit, so that the planner's statistics describe the filled tables. Without
    // them the engine could choose plans for empty ones and both sides would be timed on poor
    // plans.
    Sql::izvrsi(db, s("ANALYZE"));
}

// The state of every asset on today summed raw: the row, the posted activities and the posted
// calculations' lines (over all units the changes cancel).
const char* const kSirovoStanje =
    "SELECT o.Os_Id, o.Os_Kolicina + COALESCE(a.Kol, 0) AS Kol, o.Os_Nabavna_Vrednost + "
    "COALESCE(a.Nab, 0) AS Nab, o.Os_Otpisana_Vrednost + COALESCE(s.Otp, 0) - "
    "COALESCE(a.Otp, 0) AS Otp, o.Amgr_Id FROM Osnovna_Sredstva o "
    "LEFT JOIN (SELECT x.Os_Id, SUM(CASE WHEN t.Taos_Smanjuje_Kolicinu <> 0 THEN -x.Aos_Kolicina "
    "ELSE x.Aos_Kolicina END) AS Kol, SUM(CASE WHEN t.Taos_Smanjuje_Kolicinu <> 0 THEN "
    "-x.Aos_Nabavna_Vrednost ELSE x.Aos_Vrednost END) AS Nab, SUM(CASE WHEN "
    "t.Taos_Smanjuje_Kolicinu <> 0 THEN x.Aos_Otpisana_Vrednost ELSE 0 END) AS Otp "
    "FROM Aktivnosti_OS x JOIN Tipovi_Aktivnosti_OS t ON t.Taos_Id = x.Taos_Id "
    "WHERE x.Aos_Proknjizeno <> 0 AND x.Aos_Datum <= :Do GROUP BY x.Os_Id) a "
    "ON a.Os_Id = o.Os_Id "
    "LEFT JOIN (SELECT y.Os_Id, SUM(y.Soos_Amortizacija) AS Otp FROM Stavke_Obracuna_OS y "
    "JOIN Zaglavlja_Obracuna_OS z ON z.Zoos_Id = y.Zoos_Id WHERE z.Zoos_Proknjizeno <> 0 "
    "AND y.Soos_Do <= :Do GROUP BY y.Os_Id) s ON s.Os_Id = o.Os_Id "
    "WHERE o.Kom_Id = 1";

// The end of today, so that rows dated at any hour of the day still pass the <= :Do tests. The one
// name serves each place where a query has :Do.
Sql::Vezivanja danasBench() { return {{s("Do"), QDateTime(Sat::danas(), QTime(23, 59, 59))}}; }

// The ordinary assets: all less the small inventory, rounded up because index 0 is the first of
// those. For 10,000 it is 9,000; for 45 it is 40, as indexes 0, 10, 20, 30 and 40 drop out.
int svaSredstva() { return gSredstava - (gSredstava + 9) / 10; }

// Uses the selection as IzborOS makes it. The count check ties the timing to a full, right-sized
// list, so a query that returns early with too few rows is reported and not shown as fast.
void BM_Lista(benchmark::State& state) {
    clsOS_BUS os;
    IzborOS i;
    for (auto _ : state) {
        os.Izlistaj(i);
        if (os.rsLista.RecordCount() != svaSredstva()) return state.SkipWithError("lista");
    }
    // Items are the assets in the base, not the rows returned, here and in the raw twin, so the
    // two rates can be compared directly.
    state.SetItemsProcessed(state.iterations() * gSredstava);
}

// Raw: the register's columns, the state and the status and unit of the latest posted
// activity and change joined by name.
void BM_ListaSirovo(benchmark::State& state) {
    // kSirovoStanje ends in an open WHERE, so a further condition can be added with AND before the
    // bracket closes. Each correlated subquery takes the newest posted row by date, and COALESCE
    // falls back to the asset's own status or unit when there is none.
    const QString sql =
        s("SELECT r.*, o.Os_Red_Br, o.Os_Naziv, o.Os_Inventarni_Broj, o.Os_Datum_Nabavke, "
          "o.Os_Broj_Racuna, jm.Jm_Oznaka, k.Kon_Konto, k.Kon_Naziv, st.Stos_Naziv, oj.Oj_Sifra, "
          "pl.Pl_Naziv, g.Amgr_Sifra, g.Amgr_Naziv, COALESCE((SELECT m.Stos_Id_Ponor FROM "
          "Aktivnosti_OS a JOIN Moguce_Promene_Statusa m ON m.Taos_Id = a.Taos_Id WHERE "
          "a.Os_Id = o.Os_Id AND a.Aos_Proknjizeno <> 0 AND a.Aos_Datum <= :Do ORDER BY "
          "a.Aos_Datum DESC LIMIT 1), o.Stos_Id) AS Stos, COALESCE((SELECT p.Oj_Id_Ponor FROM "
          "Promene_Lokacija_OS p WHERE p.Os_Id = o.Os_Id AND p.Plos_Proknjizeno <> 0 AND "
          "p.Plos_Datum <= :Do ORDER BY p.Plos_Datum DESC LIMIT 1), o.Oj_Id) AS Oj FROM (") +
        QLatin1String(kSirovoStanje) +
        s(" AND COALESCE(o.Os_Do_5g, 0) = 0) r JOIN Osnovna_Sredstva o ON o.Os_Id = r.Os_Id "
          "LEFT JOIN Jedinice_Mere jm ON jm.Jm_Id = o.Jm_Id LEFT JOIN Konta k ON k.Kon_Id = "
          "o.Kon_Id LEFT JOIN Status_OS st ON st.Stos_Id = o.Stos_Id LEFT JOIN "
          "Organizacione_Jedinice oj ON oj.Oj_Id = o.Oj_Id LEFT JOIN Pravna_Lica pl ON "
          "pl.Pl_Id = o.Pl_Id LEFT JOIN Amortizacione_Grupe g ON g.Amgr_Id = o.Amgr_Id "
          "ORDER BY o.Os_Red_Br, o.Os_Id");
    // The query runs through the same connection as the program's lists, and the number of rows it
    // returns must match theirs.
    for (auto _ : state)
        if (bench::sirovUpit(modBaza::cnBaza(), sql, danasBench()) != svaSredstva())
            return state.SkipWithError("sirovo");
    state.SetItemsProcessed(state.iterations() * gSredstava);
}

// All four groups have to appear. Even the smallest size, 10 assets, leaves indexes 1 to 9 as
// ordinary ones, and those cover every remainder of 4.
void BM_PoGrupama(benchmark::State& state) {
    clsOS_BUS os;
    IzborOS i;
    for (auto _ : state) {
        os.IzlistajPoGrupama(i);
        if (os.rsLista.RecordCount() != kGrupa) return state.SkipWithError("grupe");
    }
    state.SetItemsProcessed(state.iterations() * gSredstava);
}

void BM_PoGrupamaSirovo(benchmark::State& state) {
    // Sums the state per asset first and groups it afterwards, so the cost is the whole state plus
    // one small grouping.
    const QString sql = s("SELECT g.Amgr_Sifra, SUM(r.Nab), SUM(r.Otp) FROM (") +
                        QLatin1String(kSirovoStanje) +
                        s(" AND COALESCE(o.Os_Do_5g, 0) = 0) r "
                          "JOIN Amortizacione_Grupe g ON g.Amgr_Id = r.Amgr_Id "
                          "GROUP BY g.Amgr_Sifra ORDER BY g.Amgr_Sifra");
    for (auto _ : state)
        if (bench::sirovUpit(modBaza::cnBaza(), sql, danasBench()) != kGrupa)
            return state.SkipWithError("sirovo");
    state.SetItemsProcessed(state.iterations() * gSredstava);
}

// The check is a lower bound, because an asset split by a change has a row for each unit. At
// 10,000 assets, asset 0 has 3 pieces and one posted purchase; moving 1 away leaves 3 in its own
// unit and 1 in the next.
void BM_Izbor(benchmark::State& state) {
    clsOS_BUS os;
    int redova = 0;
    for (auto _ : state) {
        os.IzlistajZaIzbor();
        redova = os.rsLista.RecordCount();
        if (redova < gSredstava) return state.SkipWithError("izbor");
    }
    state.SetItemsProcessed(state.iterations() * redova);
}

// Raw: each asset's quantity per unit (the row's, the activities' and the changes' in and out).
void BM_IzborSirovo(benchmark::State& state) {
    // A change goes into the union twice, with minus in the source unit and plus in the target.
    // HAVING drops the units left with nothing. Small inventory is not filtered out, so each asset
    // gives at least one row.
    const QString sql = s(
        "SELECT p.Os_Id, p.Oj, SUM(p.Kol) FROM ("
        "SELECT Os_Id, Oj_Id AS Oj, Os_Kolicina AS Kol FROM Osnovna_Sredstva WHERE Kom_Id = 1 "
        "UNION ALL SELECT x.Os_Id, x.Oj_Id, CASE WHEN t.Taos_Smanjuje_Kolicinu <> 0 THEN "
        "-x.Aos_Kolicina ELSE x.Aos_Kolicina END FROM Aktivnosti_OS x JOIN Tipovi_Aktivnosti_OS t "
        "ON t.Taos_Id = x.Taos_Id WHERE x.Aos_Proknjizeno <> 0 AND x.Aos_Datum <= :Do "
        "UNION ALL SELECT Os_Id, Oj_Id_Izvor, -Plos_Kolicina FROM Promene_Lokacija_OS "
        "WHERE Plos_Proknjizeno <> 0 AND Plos_Datum <= :Do "
        "UNION ALL SELECT Os_Id, Oj_Id_Ponor, Plos_Kolicina FROM Promene_Lokacija_OS "
        "WHERE Plos_Proknjizeno <> 0 AND Plos_Datum <= :Do) p "
        "JOIN Osnovna_Sredstva o ON o.Os_Id = p.Os_Id "
        "LEFT JOIN Organizacione_Jedinice j ON j.Oj_Id = p.Oj "
        "GROUP BY p.Os_Id, p.Oj HAVING SUM(p.Kol) > 0 ORDER BY MIN(o.Os_Naziv), p.Os_Id");
    for (auto _ : state)
        if (bench::sirovUpit(modBaza::cnBaza(), sql, danasBench()) < gSredstava)
            return state.SkipWithError("sirovo");
    state.SetItemsProcessed(state.iterations() * gSredstava);
}

// ---- The state by group, by account and by account and unit: screens and grouped prints

constexpr int kKontaStanja = 6;

// Each asset on one of six accounts.
void pripremiKonta(const QSqlDatabase& db) {
    // Needs the assets napuni wrote, as it only updates them.
    Transakcija t(db);
    // The accounts get the codes 020 to 025.
    for (int i = 0; i < kKontaStanja; ++i) {
        const qint64 k = umetniBench(db,
                                     "INSERT INTO Konta (Kom_Id, Kon_Konto, Kon_Naziv) "
                                     "VALUES (1, :k, :n) RETURNING Kon_Id",
                                     {{s("k"), s("02%1").arg(i)}, {s("n"), s("Konto %1").arg(i)}});
        // The 6 in the SQL text must stay equal to kKontaStanja. With fewer accounts than
        // remainders some assets would keep no account, and the grouped queries would get a row
        // with an empty one.
        Sql::izvrsi(db, s("UPDATE Osnovna_Sredstva SET Kon_Id = :k WHERE Os_Id % 6 = :i"),
                    {{s("k"), k}, {s("i"), i}});
    }
    t.Potvrdi();
    // Taken again because Kon_Id, which the lists sort and group by, has just changed on every
    // asset.
    Sql::izvrsi(db, s("ANALYZE"));
}

// The raw state with the asset's names, group and account (ordinary assets).
QString sirovoPoSredstvima(const char* red) {
    // The text in red is put into ORDER BY as it stands: a list of columns, or "1" for the first
    // column where an outer query groups the rows and the inner order does not matter. The LEFT
    // JOINs keep an asset that has no group or account.
    return s("SELECT r.Os_Id, r.Nab, r.Otp, r.Nab - r.Otp, o.Os_Inventarni_Broj, o.Os_Naziv, "
             "g.Amgr_Sifra, g.Amgr_Naziv, k.Kon_Konto, k.Kon_Naziv, o.Oj_Id FROM (") +
           QLatin1String(kSirovoStanje) +
           s(" AND COALESCE(o.Os_Do_5g, 0) = 0) r JOIN Osnovna_Sredstva o ON o.Os_Id = r.Os_Id "
             "LEFT JOIN Amortizacione_Grupe g ON g.Amgr_Id = o.Amgr_Id "
             "LEFT JOIN Konta k ON k.Kon_Id = o.Kon_Id ORDER BY ") +
           QLatin1String(red);
}

using rptOSStanje::Vrsta;

// Picks the list that matches the print, so the layout gets the columns it was made for. The
// default branch serves PoKontimaIOJ, and a new kind of print would also end there unless it gets
// its own case.
bool listaStampe(clsOS_BUS& os, Vrsta v, const IzborOS& i) {
    switch (v) {
        case Vrsta::PoGrupama:
            return os.IzlistajPoGrupamaAnaliticki(i);
        case Vrsta::PoKontima:
            return os.IzlistajPoKontimaAnaliticki(i);
        default:
            return os.IzlistajPoKontimaIOJ(i);
    }
}

// A grouped print as its command makes it: the list, its 7-bit copy, the layout laid out; the
// first page or every page.
void BM_StampaStanja(benchmark::State& state, Vrsta v, bool sve) {
    // The list, the copy and the layout are all made anew in each round; only the object and the
    // selection are kept between rounds.
    clsOS_BUS os;
    IzborOS i;
    // Status 1 is the one napuni stores on every asset.
    i.lngStosId = 1;
    int strana = 0;
    for (auto _ : state) {
        if (!listaStampe(os, v, i) || os.rsLista.RecordCount() == 0)
            return state.SkipWithError("lista");
        // The layout is built on the copy, and os.rsLista itself stays open for the row count
        // after the loop.
        const auto model = rptOSStanje::napravi(v, {}).slozi(modRs::KopirajRsUYu(os.rsLista));
        // Pages are asked for from 0 until there is none. A report of three pages stops at strana
        // = 3, which is also the page count; with sve false the loop ends after page 0 with strana
        // = 1.
        strana = 0;
        while (model->stranica(strana) && (sve || strana == 0)) ++strana;
        if (strana == 0 || (!sve && strana != 1)) return state.SkipWithError("strane");
    }
    // The page count is reported only for the whole print, where it explains the time; for the
    // first page it would be 1 every time.
    if (sve) state.counters["strana"] = strana;
    state.SetItemsProcessed(state.iterations() * os.rsLista.RecordCount());
}

// Raw: the same rows read by one query (per unit: the asset's own unit).
void BM_StampaStanjaSirovo(benchmark::State& state, Vrsta v) {
    // The first two kinds return a row per asset in the print's order. The third sums the same
    // rows once more by account and unit, so it returns far fewer rows but still reads the whole
    // state.
    const QString sql =
        v == Vrsta::PoGrupama   ? sirovoPoSredstvima("g.Amgr_Sifra, o.Os_Inventarni_Broj, r.Os_Id")
        : v == Vrsta::PoKontima ? sirovoPoSredstvima("k.Kon_Konto, o.Os_Inventarni_Broj, r.Os_Id")
                                : s("SELECT x.Kon_Konto, x.Kon_Naziv, j.Oj_Sifra, j.Oj_Naziv, "
                                    "SUM(x.Nab), SUM(x.Otp) FROM (") +
                                      sirovoPoSredstvima("1") +
                                      s(") x LEFT JOIN Organizacione_Jedinice j ON j.Oj_Id = "
                                        "x.Oj_Id GROUP BY x.Kon_Konto, x.Kon_Naziv, j.Oj_Sifra, "
                                        "j.Oj_Naziv ORDER BY x.Kon_Konto, j.Oj_Sifra");
    for (auto _ : state)
        if (bench::sirovUpit(modBaza::cnBaza(), sql, danasBench()) == 0)
            return state.SkipWithError("sirovo");
    state.SetItemsProcessed(state.iterations() * gSredstava);
}

// A screen opened by name on its confirmed selection, its list read into the grid, closed.
void BM_EkranStanja(benchmark::State& state, const char* ime) {
    // Answers the selection dialog without a user: an F_OS_Sel gets blnSelektovati set as if
    // confirmed, and the 0 is returned for any object. It must be in place before the first Show,
    // or the screen would wait for input.
    Modalno::postaviRukovaoca([](QObject* o) {
        if (auto* sel = qobject_cast<F_OS_Sel*>(o)) sel->blnSelektovati = true;
        return 0;
    });
    int redova = 0;
    for (auto _ : state) {
        // The form is made and destroyed inside the timed loop, so a round costs what opening the
        // screen afresh costs.
        std::unique_ptr<QObject> f(modMetod::NapraviFormu(QLatin1String(ime)));
        // Show is called by name through Qt's meta-object, as only a QObject is at hand. The
        // direct connection runs it before the call returns, so the row count below is read after
        // it.
        QMetaObject::invokeMethod(f.get(), "Show", Qt::DirectConnection);
        // The results of the casts are used at once, so ime must name a form that is both a
        // Registar and a QWidget.
        redova = qobject_cast<Registar*>(f.get())->brojRedova();
        if (redova == 0) return state.SkipWithError("ekran");
        qobject_cast<QWidget*>(f.get())->close();
    }
    Modalno::postaviRukovaoca({});
    state.SetItemsProcessed(state.iterations() * gSredstava);
}

// The raw side of the screen by accounts. The outer query sorts, so the inner rows only get the
// order "1".
void BM_PoKontimaSirovo(benchmark::State& state) {
    const QString sql = s("SELECT x.Kon_Konto, x.Kon_Naziv, SUM(x.Nab), SUM(x.Otp) FROM (") +
                        sirovoPoSredstvima("1") +
                        s(") x GROUP BY x.Kon_Konto, x.Kon_Naziv ORDER BY x.Kon_Konto");
    for (auto _ : state)
        if (bench::sirovUpit(modBaza::cnBaza(), sql, danasBench()) != kKontaStanja)
            return state.SkipWithError("sirovo");
    state.SetItemsProcessed(state.iterations() * gSredstava);
}

// The raw side of the overview screen Pre_OS: one row per ordinary asset, sorted by group, account
// and inventory number.
void BM_PoSredstvimaSirovo(benchmark::State& state) {
    const QString sql =
        sirovoPoSredstvima("g.Amgr_Sifra, k.Kon_Konto, o.Os_Inventarni_Broj, r.Os_Id");
    for (auto _ : state)
        if (bench::sirovUpit(modBaza::cnBaza(), sql, danasBench()) != svaSredstva())
            return state.SkipWithError("sirovo");
    state.SetItemsProcessed(state.iterations() * gSredstava);
}

// These macros only register the cases while the program starts. The bodies run from main, after
// the sizes are read and the database is filled. Real time is measured because with PostgreSQL the
// server does much of the work in its own process, which this process's CPU time would not show.
BENCHMARK_CAPTURE(BM_StampaStanja, PoGrupamaPrvaStrana, Vrsta::PoGrupama, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The true asks for every page. The distance from the first-page case above shows what laying out
// the remaining pages costs.
BENCHMARK_CAPTURE(BM_StampaStanja, PoGrupamaCela, Vrsta::PoGrupama, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StampaStanjaSirovo, PoGrupama, Vrsta::PoGrupama)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StampaStanja, PoKontimaPrvaStrana, Vrsta::PoKontima, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StampaStanja, PoKontimaCela, Vrsta::PoKontima, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StampaStanjaSirovo, PoKontima, Vrsta::PoKontima)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StampaStanja, PoKontimaIOJPrvaStrana, Vrsta::PoKontimaIOJ, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StampaStanja, PoKontimaIOJCela, Vrsta::PoKontimaIOJ, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_StampaStanjaSirovo, PoKontimaIOJ, Vrsta::PoKontimaIOJ)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The last argument is the form's name as modMetod::NapraviFormu takes it.
BENCHMARK_CAPTURE(BM_EkranStanja, PoGrupama, "F_OS_Po_Grupama_List")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_EkranStanja, PoKontima, "F_OS_Po_Kontima_List")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_PoKontimaSirovo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_EkranStanja, Pregled, "Pre_OS")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PoSredstvimaSirovo)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- The location changes: the register's list and the summary by units over their period

QDateTime prvaPromena() { return danBench(kPocetak.addDays(700)); }
// Day 1199 is 700 + 499, the last day that napuni's i % 500 can give. If either range moves, the
// other must follow, or the counts below no longer match.
QDateTime poslednjaPromena() { return danBench(kPocetak.addDays(1199)); }
// The end is the day after the last change and is compared with <, so the whole last day is
// inside: from 2 December 2022 up to, but not including, 15 April 2024.
Sql::Vezivanja periodPromenaBench() {
    return {{s("Od"), prvaPromena()}, {s("Posle"), poslednjaPromena().addDays(1)}};
}

// With zeros and empty strings for the remaining arguments, the list has to hold every change
// napuni wrote, all of which lie in this period.
void BM_PromeneLista(benchmark::State& state) {
    clsPromeneLokacijaOS p;
    for (auto _ : state) {
        p.Izlistaj(prvaPromena(), poslednjaPromena(), 0, 0, QString(), QString());
        if (p.rsLista.RecordCount() != ukupnoPromena()) return state.SkipWithError("promene");
    }
    state.SetItemsProcessed(state.iterations() * ukupnoPromena());
}

// Raw: the changes with their asset and the names of their units and locations.
void BM_PromeneListaSirovo(benchmark::State& state) {
    // The units and locations are joined with LEFT JOIN, twice each for source and target. napuni
    // gives the changes no locations, so an inner join there would lose the rows.
    const QString sql =
        s("SELECT p.Plos_Id, p.Os_Id, p.Oj_Id_Izvor, p.Oj_Id_Ponor, o.Os_Inventarni_Broj, "
          "o.Os_Naziv, oi.Oj_Naziv, op.Oj_Naziv, li.Los_NAZIV, lp.Los_NAZIV, p.Plos_Red_Br, "
          "p.Plos_Br_Dok, p.Plos_Datum, p.Plos_Kolicina, p.Plos_Proknjizeno, "
          "p.Plos_Nabavna_Vrednost, p.Plos_Otpisana_Vrednost FROM Promene_Lokacija_OS p "
          "JOIN Osnovna_Sredstva o ON o.Os_Id = p.Os_Id "
          "LEFT JOIN Organizacione_Jedinice oi ON oi.Oj_Id = p.Oj_Id_Izvor "
          "LEFT JOIN Organizacione_Jedinice op ON op.Oj_Id = p.Oj_Id_Ponor "
          "LEFT JOIN Lokacije_OS li ON li.Los_Id = p.Los_Id_Izvor "
          "LEFT JOIN Lokacije_OS lp ON lp.Los_Id = p.Los_Id_Ponor "
          "WHERE p.Kom_Id = 1 AND p.Plos_Datum >= :Od AND p.Plos_Datum < :Posle "
          "ORDER BY p.Plos_Datum, p.Plos_Red_Br, p.Plos_Id");
    for (auto _ : state)
        if (bench::sirovUpit(modBaza::cnBaza(), sql, periodPromenaBench()) != ukupnoPromena())
            return state.SkipWithError("sirovo");
    state.SetItemsProcessed(state.iterations() * ukupnoPromena());
}

// Five rows are expected, one for each pair of units: 0 to 1, 1 to 2, 2 to 3, 3 to 4 and 4 to 0.
void BM_PromeneGrupno(benchmark::State& state) {
    clsPromeneLokacijaOS p;
    for (auto _ : state) {
        p.IzlistajGrupno(prvaPromena(), poslednjaPromena());
        if (p.rsLista.RecordCount() != kJedinica) return state.SkipWithError("grupno");
    }
    state.SetItemsProcessed(state.iterations() * ukupnoPromena());
}

// Groups by the units' ids as well as their names, so two units of the same name would stay apart.
// Only posted changes count here, unlike in the list above.
void BM_PromeneGrupnoSirovo(benchmark::State& state) {
    const QString sql =
        s("SELECT oi.Oj_Naziv, op.Oj_Naziv, SUM(p.Plos_Nabavna_Vrednost), "
          "SUM(p.Plos_Otpisana_Vrednost), SUM(p.Plos_Nabavna_Vrednost - p.Plos_Otpisana_Vrednost) "
          "FROM Promene_Lokacija_OS p "
          "LEFT JOIN Organizacione_Jedinice oi ON oi.Oj_Id = p.Oj_Id_Izvor "
          "LEFT JOIN Organizacione_Jedinice op ON op.Oj_Id = p.Oj_Id_Ponor "
          "WHERE p.Kom_Id = 1 AND p.Plos_Datum >= :Od AND p.Plos_Datum < :Posle "
          "AND p.Plos_Proknjizeno <> 0 GROUP BY p.Oj_Id_Izvor, oi.Oj_Naziv, p.Oj_Id_Ponor, "
          "op.Oj_Naziv ORDER BY oi.Oj_Naziv, op.Oj_Naziv");
    for (auto _ : state)
        if (bench::sirovUpit(modBaza::cnBaza(), sql, periodPromenaBench()) != kJedinica)
            return state.SkipWithError("sirovo");
    state.SetItemsProcessed(state.iterations() * ukupnoPromena());
}

// ---- Moving assets into a business unit's database

// The unit's database with the org units' codes, its business unit and computer in the main one.
void pripremiJedinicu(const QSqlDatabase& db, const QString& konString) {
    {
        // The inner block ends j before the connection is closed by name, because Qt expects no
        // QSqlDatabase copy to be alive when a connection is removed.
        QSqlDatabase j = modBaza::otvori(s("jedinicaBench"), konString, true);
        for (int i = 0; i < kJedinica; ++i)
            Sql::izvrsi(j,
                        s("INSERT INTO Organizacione_Jedinice (Kom_Id, Oj_Sifra, Oj_Naziv) "
                          "VALUES (1, :s, :n)"),
                        {{s("s"), s("%1").arg(i + 1)}, {s("n"), s("Jedinica %1").arg(i)}});
    }
    modBaza::zatvori(s("jedinicaBench"));
    // Makes five business units, numbered 1 to 5 like the codes of the organizational units. Their
    // computers all carry the same connection string, so one database stands for every unit.
    for (int r = 1; r <= kJedinica; ++r) {
        const qint64 pj = umetniBench(db,
                                      "INSERT INTO Poslovne_Jedinice (Pl_Id, Pj_Red_Br, Pj_Naziv) "
                                      "VALUES (1, :r, 'Radnja') RETURNING Pj_Id",
                                      {{s("r"), r}});
        Sql::izvrsi(db,
                    s("INSERT INTO Racunari (Rac_NAZIV, Pl_Id, Pj_Id, Rac_ConnectionString) "
                      "VALUES ('Radnja', 1, :pj, :k)"),
                    {{s("pj"), pj}, {s("k"), konString}});
    }
    // Kept for BM_PrenosSirovo, which opens this database itself. It is set again for each engine
    // the benchmarks run on.
    gJedinica = konString;
}

// The order by Os_Id makes every call return the same assets. This matters because main's first
// move, BM_Prenos and BM_PrenosSirovo must all work on the same rows. Each pair holds the asset's
// id and its unit's id.
QVector<QPair<int, int>> zaPrenos() {
    QVector<QPair<int, int>> l;
    RecordSet q =
        Sql::upit(modBaza::cnBaza(), s("SELECT Os_Id, Oj_Id FROM Osnovna_Sredstva ORDER BY Os_Id"));
    for (q.MoveFirst(); !q.Eof() && l.size() < gPrenos; q.MoveNext())
        l << qMakePair(q.value(s("Os_Id")).toInt(), q.value(s("Oj_Id")).toInt());
    return l;
}

// The assets are picked before the loop, so only the move is timed. Any result other than Preneto
// stops the benchmark, as a refused asset would make the round look cheaper.
void BM_Prenos(benchmark::State& state) {
    const auto sredstva = zaPrenos();
    clsOS_BUS os;
    for (auto _ : state)  // one command of the register
        for (const PrenosOS r : os.PrenosNaPoslovneJedinice(sredstva))
            if (r != PrenosOS::Preneto) return state.SkipWithError("prenos");
    state.SetItemsProcessed(state.iterations() * sredstva.size());
}

// Raw: the same rows written into the unit's database in one transaction. Each asset's stored
// values and its state today are read from the main one with the state's own statement, and
// every value column it moves is written there by inventory number (the references stay as
// the first move made them), through Qt SQL statements prepared once.
void BM_PrenosSirovo(benchmark::State& state) {
    const auto sredstva = zaPrenos();
    const QSqlDatabase glavna = modBaza::cnBaza();
    // These four columns are written from the state calculated for today, not from the values
    // stored in the asset's row.
    const QSet<QString> stanja{s("Os_Kolicina"), s("Os_Nabavna_Vrednost"),
                               s("Os_Otpisana_Vrednost"), s("Os_Trenutna_Vrednost")};
    QStringList dodele;
    QVector<QString> kolone;
    // Builds the SET list from the same column table the program uses, so a column added there is
    // also written here. Id columns are left out because ids belong to their own database, and the
    // inventory number because the WHERE finds the row by it.
    for (const KolonaOS& k : kOsnovnoSredstvo) {
        const QString kolona = QLatin1String(k.kolona);
        if (k.vrsta == zapis::Vrsta::Id || kolona == s("Os_Inventarni_Broj")) continue;
        // Each column also names its parameter, as in "Os_Naziv = :Os_Naziv", so the values can be
        // bound by name in the loop below.
        dodele << kolona + s(" = :") + kolona;
        kolone << kolona;
    }
    QSqlQuery citaj(glavna);
    // Has to be set before the query runs. Each result is one row read once, so Qt need not cache
    // it for moving back.
    citaj.setForwardOnly(true);
    // Prepared once, outside the timed loop. The row o.* and the calculated columns come back
    // together, so one read per asset gives both the stored values and the state.
    if (!citaj.prepare(assets::stanje::sa(s("o.Os_Id = :OsId")) + s("SELECT o.*, ") +
                       assets::stanje::kolone(glavna) +
                       s(" FROM os JOIN Osnovna_Sredstva o ON o.Os_Id = os.Os_Id "
                         "LEFT JOIN ukupno u ON u.Os_Id = o.Os_Id")))
        return state.SkipWithError("sirovo");
    // The day is turned into the engine's own form once for all assets. Qt takes the invalid
    // QTime() as midnight.
    const QVariant dan =
        Dijalekt::zaVezivanje(Dijalekt::motor(glavna), QDateTime(Sat::danas(), QTime()));
    for (auto _ : state) {
        // Opening and closing the unit's database is part of each timed round.
        QSqlDatabase j = modBaza::otvori(s("jedinicaSirovo"), gJedinica, false);
        {
            // The block makes the query and the transaction end before the connection is closed.
            Transakcija t(j);
            QSqlQuery pisi(j);
            // An UPDATE that finds no row also succeeds, so the assets must already be in the
            // unit's database. The first move in main puts them there.
            if (!pisi.prepare(s("UPDATE Osnovna_Sredstva SET ") + dodele.join(s(", ")) +
                              s(" WHERE Kom_Id = 1 AND Os_Inventarni_Broj = :Broj")))
                return state.SkipWithError("sirovo");
            for (const auto& [osId, ojId] : sredstva) {
                citaj.bindValue(s(":OsId"), osId);
                citaj.bindValue(s(":OjId"), Dijalekt::zaVezivanje(Dijalekt::motor(glavna), ojId));
                citaj.bindValue(s(":Do"), dan);
                // No row for an asset counts as a failure, because there would be nothing to write
                // for it.
                if (!citaj.exec() || !citaj.next()) return state.SkipWithError("sirovo");
                for (const QString& k : kolone) {
                    // The calculated columns have the same names without the prefix: mid(3) turns
                    // Os_Kolicina into Kolicina. Other columns are read from o.* under their full
                    // name.
                    const QString iz = stanja.contains(k) ? k.mid(3) : k;  // the state's
                    pisi.bindValue(s(":") + k, citaj.value(iz));
                }
                pisi.bindValue(s(":Broj"), citaj.value(s("Os_Inventarni_Broj")));
                // Comes after the last value is read, since the row is gone once the query is
                // finished. It frees the statement for the next asset's values.
                citaj.finish();
                if (!pisi.exec()) return state.SkipWithError("sirovo");
            }
            t.Potvrdi();
        }
        // Drops the last handle to the connection, so it can be removed by name on the next line
        // and opened under the same name in the next round.
        j = QSqlDatabase();
        modBaza::zatvori(s("jedinicaSirovo"));
    }
    state.SetItemsProcessed(state.iterations() * sredstva.size());
}

BENCHMARK(BM_Lista)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ListaSirovo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PoGrupama)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PoGrupamaSirovo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Izbor)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IzborSirovo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PromeneLista)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PromeneListaSirovo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PromeneGrupno)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PromeneGrupnoSirovo)->Unit(benchmark::kMillisecond)->UseRealTime();
// Both moves overwrite the same rows in every round, so the unit's database does not grow and
// later rounds do the same work as the first.
BENCHMARK(BM_Prenos)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrenosSirovo)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own flags out of argv, so the loop below meets only the remaining ones.
    benchmark::Initialize(&argc, argv);
    QString motor = s("SQLite");
    // The third argument of strncmp is the length of the option with its equals sign. Text that is
    // not a number reads as 0 and is raised to the lowest size. Ten assets are needed for five
    // changes, which give all five unit pairs that BM_PromeneGrupno counts; nine would give four
    // changes and fail the check.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--sredstava=", 12) == 0)
            gSredstava = std::max(10, std::atoi(argv[i] + 12));
        else if (std::strncmp(argv[i], "--prenos=", 9) == 0)
            gPrenos = std::max(1, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--motor=", 8) == 0)
            motor = QString::fromLatin1(argv[i] + 8);

    // Set before anything asks for a standard path, so that settings and data go to Qt's test
    // folders and not to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // Must exist before the screen benchmarks create their widgets.
    QApplication app(argc, argv);
    RegistrujModule();
    // The order inside matters: the accounts and the first move need the assets from napuni, the
    // move also needs the unit's database and computers, and the benchmarks need all of it. With
    // no --motor the text stays SQLite.
    const int rez = bench::izvrsiNaMotorima(motor, [](const bench::Motor& m) {
        QSqlDatabase db = bench::otvoriGlavnu(m, "sredstva");
        napuni(db);
        pripremiKonta(db);
        pripremiJedinicu(db, m.novaBaza("jedinica"));
        // The first move adds every asset there, so each measured one changes it.
        for (const PrenosOS r : clsOS_BUS().PrenosNaPoslovneJedinice(zaPrenos()))
            if (r != PrenosOS::Preneto) throw Greska(s("Bench"), s("prenos"));
        // Called inside the lambda, so the registered cases run against the database prepared just
        // above, while it is still open.
        benchmark::RunSpecifiedBenchmarks();
        bench::zatvoriGlavnu(db);
        return true;
    });
    benchmark::Shutdown();
    return rez;
}
