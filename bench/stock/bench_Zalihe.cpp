// "Stanje zaliha" with every level "Svi": clsStavkeMagacina::IzlistajStanje and the screen's
// copy of its rows over 20 locations x 10,000 articles with two warehouse rows each, against the
// same grouping written raw. s_Prodaja_Lager over 300,000 movements of a year in five tables,
// one card source per kind, against the same aggregate written raw on the movement table. Both
// sides give the same row count and totals.
#include "bench/Velicina.h"
#include "bench/stock/Kartica.h"
#include "bench/stock/Zalihe.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "data/Upisnik.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/lager/StanjeZaliha.h"
#include "stock/lokacije/clsStavkeMagacina.h"
#include "stock/pozicije/clsSLG.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>

#include <cmath>
#include <cstdio>
#include <random>
#include "data/Tekst.h"

namespace zorel::bench {
namespace {

constexpr int kLageraBenchZalihe = 20;
const int kArtikalaBenchZalihe = velicina(10000, 100);
// Articles are dealt to the groups in turn, so at full size each group holds 1000 of them.
constexpr int kGrupa = 10;

// Turns a failed statement into an exception with the driver's text, so a fill cannot carry on
// with rows left out.
void izvrsiBenchZalihe(QSqlQuery& q) {
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
}

// Fills locations, groups, warehouses, articles and stock in one transaction and returns the
// number of stock positions: 20 * 10,000 = 200,000 at full size, with twice as many warehouse
// rows. The ids handed back by the inserts are collected in vectors, because the later inserts
// refer to them.
int napuniMagacine(const QSqlDatabase& db) {
    Transakcija t(db);
    std::vector<int> lageri, robe, grupe, magacini;
    // Every fifth location, starting with the first, has Zlg_Tudja_Roba set, four of the twenty.
    for (int i = 0; i < kLageraBenchZalihe; ++i)
        lageri.push_back(Sql::skalar(db,
                                     s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, "
                                       "Zlg_Aktivan, Zlg_Magacini, Zlg_Tudja_Roba) VALUES (1, :r, "
                                       ":n, -1, -1, :t) RETURNING Zlg_Id"),
                                     {{s("r"), i + 101},
                                      {s("n"), s("Lager %1").arg(i + 1, 2, 10, QLatin1Char('0'))},
                                      {s("t"), i % 5 == 0 ? -1 : 0}})
                             .toInt());
    for (int i = 0; i < kGrupa; ++i)
        grupe.push_back(Sql::skalar(db,
                                    s("INSERT INTO Grupe_Roba (Kom_Id, Tr_Id, Grp_Naziv) VALUES "
                                      "(1, 13, :n) RETURNING Grp_Id"),
                                    {{s("n"), s("Grupa %1").arg(i + 1)}})
                            .toInt());
    for (int i = 0; i < 2; ++i)
        magacini.push_back(Sql::skalar(db,
                                       s("INSERT INTO Magacini (Kom_Id, Mag_Red_Br, Mag_Naziv) "
                                         "VALUES (1, :r, :n) RETURNING Mag_Id"),
                                       {{s("r"), i + 1}, {s("n"), s("Magacin %1").arg(i + 1)}})
                               .toInt());
    QSqlQuery r(db), p(db), m(db);
    r.prepare(
        s("INSERT INTO Roba (Kom_Id, Tr_Id, Grp_Id, Jm_Id, Rob_Sifra, Rob_Stara_Sifra, Rob_NAZIV, "
          "Rob_Aktivna) VALUES (1, 13, ?, 750, ?, ?, ?, -1) RETURNING Rob_Id"));
    for (int i = 0; i < kArtikalaBenchZalihe; ++i) {
        const QString sifra = s("M%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        r.bindValue(0, grupe[size_t(i % kGrupa)]);
        r.bindValue(1, sifra);
        r.bindValue(2, sifra);
        r.bindValue(3, s("Artikal %1").arg(i + 1));
        izvrsiBenchZalihe(r);
        // The insert returns a row, so the query has to be stepped onto it before the id can be
        // read, and finished before it runs again for the next article.
        r.next();
        robe.push_back(r.value(0).toInt());
        r.finish();
    }
    p.prepare(
        s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
          "Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl) VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING Slg_Id"));
    m.prepare(
        s("INSERT INTO Stavke_Magacina (Mag_Id, Slg_Id, Smag_Kol_Ul, Smag_Kol_Izl) VALUES (?, ?, "
          "?, ?)"));
    // The seed is fixed and the numbers are taken straight from the generator, whose sequence the
    // C++ standard lays down. The stock is thus the same in every run and on each engine. Adding a
    // draw or changing their order changes all the data after it.
    std::mt19937 g(20261217u);
    for (const int z : lageri)
        for (const int rob : robe) {
            // Receipts are 0 to 49 for each warehouse, the issue is 0 to 9 and the price runs from
            // 5.00 to 9.99.
            const double u1 = double(g() % 50), u2 = double(g() % 50), i1 = double(g() % 10);
            const double c = 5.0 + double(g() % 500) / 100.0;
            // The position carries the sum of its two warehouse rows. With u1 = 12, u2 = 30, i1 =
            // 4 and c = 6.50 it gets 42 in, 4 out and the values 273 and 26.
            const QVariant v[] = {z, rob, u1 + u2, i1, c, (u1 + u2) * c, i1 * c};
            for (int j = 0; j < 7; ++j) p.bindValue(j, v[j]);
            izvrsiBenchZalihe(p);
            p.next();
            const int slg = p.value(0).toInt();
            p.finish();
            // The whole issue comes out of the first warehouse. In the example above the rows hold
            // 12 - 4 = 8 and 30, together the 38 of the position. The first may go below zero, as
            // with u1 = 2 and i1 = 7; the totals still agree, since both sides add up the same
            // rows.
            const QVariant w[][4] = {{magacini[0], slg, u1, i1}, {magacini[1], slg, u2, 0.0}};
            for (const auto& red : w) {
                for (int j = 0; j < 4; ++j) m.bindValue(j, red[j]);
                izvrsiBenchZalihe(m);
            }
        }
    t.Potvrdi();
    // Fresh statistics after the bulk load let the planner choose by the real table sizes, for the
    // measured query and the raw one alike.
    for (const char* tb : {"Stv_Lag", "Stavke_Magacina", "Roba", "Zag_Lag", "Magacini"})
        Sql::izvrsi(db, s("ANALYZE ") + QLatin1String(tb));
    return int(lageri.size() * robe.size());
}

// The same grouping by every level, written raw.
const char* const kSirovoStanje =
    "SELECT z.Zlg_Naziv, mg.Mag_Naziv, t.Tr_Naziv, g.Grp_Naziv, r.Rob_Stara_Sifra, r.Rob_Naziv, "
    "j.Jm_Oznaka AS Rob_Jm, SUM(m.Smag_Kol_Ul - m.Smag_Kol_Izl) AS Stanje, "
    "SUM((m.Smag_Kol_Ul - m.Smag_Kol_Izl) * s.Slg_Pros_Cen) AS Vrednost "
    "FROM Stv_Lag s JOIN Zag_Lag z ON z.Zlg_Id = s.Zlg_Id JOIN Roba r ON r.Rob_Id = s.Rob_Id "
    "LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id LEFT JOIN Grupe_Roba g ON g.Grp_Id = r.Grp_Id "
    "LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id JOIN Stavke_Magacina m ON m.Slg_Id = "
    "s.Slg_Id JOIN Magacini mg ON mg.Mag_Id = m.Mag_Id WHERE z.Kom_Id = 1 GROUP BY z.Zlg_Id, "
    "z.Zlg_Naziv, m.Mag_Id, mg.Mag_Naziv, r.Tr_Id, t.Tr_Naziv, r.Grp_Id, g.Grp_Naziv, r.Rob_Id, "
    "r.Rob_Stara_Sifra, r.Rob_Naziv, j.Jm_Oznaka ORDER BY z.Zlg_Id, z.Zlg_Naziv, m.Mag_Id, "
    "mg.Mag_Naziv, r.Tr_Id, t.Tr_Naziv, r.Grp_Id, g.Grp_Naziv, r.Rob_Id, r.Rob_Stara_Sifra, "
    "r.Rob_Naziv, j.Jm_Oznaka";

// The year's movements split into five tables, one per kind, each a card source.
const char* const kKodovi[] = {"BPL0", "BPL1", "BPL2", "BPL3", "BPL4"};
// Needs Bench_Rekon to be filled already. The number k ties things together here and in
// sirovaProdaja: the table Bench_PLk, the code kKodovi[k], the kind vrste[k] and the literal Vrsta
// in the raw query. Reordering one of them without the others would put movements in the wrong
// column.
void izvori(const QSqlDatabase& db) {
    // This order matches the columns of the raw query: Prijem goes to Ulaz, Proizvodnja to
    // Proizvodnja, Popis to Popis, Prenos to Prenosi and Izdavanje to Izlaz.
    const IzvoriKartice::Vrsta vrste[] = {
        IzvoriKartice::Vrsta::Prijem, IzvoriKartice::Vrsta::Proizvodnja,
        IzvoriKartice::Vrsta::Popis, IzvoriKartice::Vrsta::Prenos, IzvoriKartice::Vrsta::Izdavanje};
    for (int k = 0; k < 5; ++k) {
        const QString tabela = s("Bench_PL%1").arg(k);
        // The remainder of Br_Id puts each movement into exactly one of the five tables, so
        // together they hold the same rows as the source.
        Sql::izvrsi(db, s("CREATE TABLE ") + tabela +
                            s(" AS SELECT * FROM Bench_Rekon WHERE Br_Id % 5 = ") +
                            QString::number(k));
        // A table created from a select gets no indexes, so the one on the date is made here; both
        // sides filter by a period.
        Sql::izvrsi(db, s("CREATE INDEX IX_") + tabela + s(" ON ") + tabela + s(" (Br_Datum)"));
        Sql::izvrsi(db, s("ANALYZE ") + tabela);
        Zamene zamene;
        // The select gives the card's columns under fixed names, with NULL or 0 where the movement
        // table has no such value. The registration is not tied to a database, so izmeriZalihe has
        // to withdraw it at the end.
        IzvoriKartice::registruj(
            QLatin1String(kKodovi[k]),
            {.upit = s("SELECT Zlg_Id, NULL AS Mag_Id, Rob_Id, Br_Id AS ID, '") +
                     QLatin1String(kKodovi[k]) +
                     s("' AS Dnev_Dok, Br_Red_Br AS Dnev_Red_Br, 'Pokret' AS Dnev_Opis, NULL AS "
                       "Dok_Id, NULL AS Pl_Id, Br_Datum AS Datum, '1' AS Br_Dok, Kol_Ul, Kol_Izl, "
                       "Br_Cena AS Pros_cen, Nab_Vred_Ul, 0 AS Nab_Vred_Izl, 0 AS Prod_Cen, 0 AS "
                       "Prod_Vred_Ul, 0 AS Prod_Vred_Izl FROM ") +
                     tabela,
             .vrsta = vrste[k]});
    }
}

// The same aggregate written raw on the five tables.
QString sirovaProdaja() {
    // One select per table, each with its own date limits, so the index on Br_Datum can serve
    // before the rows are joined together. The end is exclusive. Both %1 marks in the text are
    // replaced by the one arg call.
    QStringList delovi;
    for (int k = 0; k < 5; ++k)
        delovi << s("SELECT Zlg_Id, Rob_Id, Br_Datum, Kol_Ul, Kol_Izl, %1 AS Vrsta FROM Bench_PL%1 "
                    "WHERE Br_Datum >= :pocetak AND Br_Datum < :kraj")
                      .arg(k);
    // Sums one kind of movement from :od onwards as receipts less issues. Kind 4 is turned round
    // so that Izlaz comes out positive: an issue of 3 adds 3 to it, and the balance then subtracts
    // the column.
    const auto kolona = [](int k, const char* ime) {
        return s("SUM(CASE WHEN b.Br_Datum >= :od AND b.Vrsta = %1 THEN %2 ELSE 0 END) AS %3")
            .arg(k)
            .arg(k == 4 ? s("b.Kol_Izl - b.Kol_Ul") : s("b.Kol_Ul - b.Kol_Izl"))
            .arg(QLatin1String(ime));
    };
    // Donos gathers movements of every kind dated before :od, and the balance is built on it:
    // Donos 10, Ulaz 5 and Izlaz 3 with the rest 0 give Stanje 12.
    return s("SELECT r.Rob_Id, r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_Sifra_Dob, r.Rob_Naziv, "
             "g.Grp_Naziv, j.Jm_Oznaka, a.Donos, a.Ulaz, a.Proizvodnja, a.Popis, a.Prenosi, "
             "a.Izlaz, a.Donos + a.Ulaz + a.Proizvodnja + a.Popis + a.Prenosi - a.Izlaz AS "
             "Stanje, r.Rob_Cena AS Cena FROM (SELECT b.Rob_Id, SUM(CASE WHEN b.Br_Datum < :od "
             "THEN b.Kol_Ul - b.Kol_Izl ELSE 0 END) AS Donos, ") +
           kolona(0, "Ulaz") + s(", ") + kolona(1, "Proizvodnja") + s(", ") + kolona(2, "Popis") +
           s(", ") + kolona(3, "Prenosi") + s(", ") + kolona(4, "Izlaz") + s(" FROM (") +
           delovi.join(s(" UNION ALL ")) +
           s(") b JOIN Zag_Lag z ON z.Zlg_Id = b.Zlg_Id WHERE z.Kom_Id = 1 GROUP BY b.Rob_Id) a "
             "JOIN Roba r ON r.Rob_Id = a.Rob_Id LEFT JOIN Grupe_Roba g ON g.Grp_Id = r.Grp_Id "
             "LEFT JOIN Jedinice_Mere j ON j.Jm_Id = r.Jm_Id ORDER BY r.Rob_Sifra, r.Rob_Id");
}

// Row count and the sums of the numeric fields named.
std::vector<double> zbir(const RecordSet& skup, std::initializer_list<const char*> polja) {
    // Works on a clone because the argument is const and the walk moves the cursor. The first
    // element of the result is the row count; after it come the sums in the order the names were
    // given, each needing its own pass from the first row.
    RecordSet rs = skup.Clone();
    std::vector<double> z{double(rs.RecordCount())};
    for (const char* p : polja) {
        double v = 0;
        for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) v += rs.value(QLatin1String(p)).toDouble();
        z.push_back(v);
    }
    return z;
}

// The tolerance is relative to b, with a floor for small numbers: a total of 1,000,000 may differ
// by 1, one of 0.5 by 0.000001. It absorbs the different order of floating-point additions. The
// row count passes through the same test, and up to a million rows a difference of a single row
// still shows.
bool slazu(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i] - b[i]) > 1e-6 * std::max(1.0, std::fabs(b[i]))) return false;
    return true;
}

// The faster of three runs.
template <class F>
double najbrze(F&& f) {
    // Starts above any real time, so the first run always replaces it. Since f runs three times,
    // it has to be repeatable, and what it leaves in captured variables comes from the last run,
    // not the quickest.
    double best = 1e30;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, double(t.nsecsElapsed()) / 1e9);
    }
    return best;
}

}  // namespace

// Returns false if a comparison fails or an exception is caught. A mismatch in the first
// comparison does not stop the second, while an exception skips the rest; either way the cleanup
// at the end still runs.
bool izmeriZalihe(const char* motor, const std::function<QString(const char*)>& novaBaza) {
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), novaBaza("zalihe"));
    // The generated rows belong to Kom_Id 1 and the raw queries filter on it, so the session has
    // to stand on the same one.
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    const QSqlDatabase db = modBaza::cnBaza();
    bool ok = true;
    try {
        const int pozicija = napuniMagacine(db);
        RecordSet sirovo, nase;
        const double raw = najbrze([&] { sirovo = Sql::upit(db, QLatin1String(kSirovoStanje)); });
        // Six times -1 stands for "Svi" on each level, the same values that IzlistajStanje gets
        // below.
        const StanjeZaliha::Selekcija sve{-1, -1, -1, -1, -1, -1};
        clsStavkeMagacina sm;
        // The time covers both the listing and the copy of its rows. A listing that reports
        // failure throws, so it cannot pass for a fast run.
        const double nas = najbrze([&] {
            if (!sm.IzlistajStanje(-1, -1, -1, -1, -1, -1))
                throw Greska(s("Bench"), s("IzlistajStanje"));
            nase = StanjeZaliha::Redovi(sm.rsStanje, sve);
        });
        // A ratio is printed only when the row count and both totals agree; otherwise the two
        // times would not be for the same work.
        if (!slazu(zbir(nase, {"Stanje", "Vrednost"}), zbir(sirovo, {"Stanje", "Vrednost"}))) {
            std::fprintf(stderr, "%s: stanje zaliha i sirov upit se ne slazu\n", motor);
            ok = false;
        } else {
            std::printf("%s: stanje zaliha, %d pozicija, %d redova\n", motor, pozicija,
                        nase.RecordCount());
            std::printf(
                "  Stanje zaliha, svi nivoi \"Svi\": %8.3f s, sirov upit %8.3f s: odnos %.2f; "
                "cilj <= 1.5\n",
                nas, raw, nas / raw);
        }

        // The movements are added after the stock has been measured, and the same year is used for
        // filling them and for the limits below.
        const int godina = QDate::currentDate().year();
        napuni(db, godina);
        izvori(db);
        // Called once the five sources are registered, so that it takes them in together.
        IzvoriKartice::obnovi(db);
        // The last day is inclusive for IzlistajProdajuLager, while the raw query gets 1 October
        // as an exclusive end, so both cover the same days. A movement of 10 February falls before
        // :od and lands in Donos, one of 30 September counts in its own column and one of 1
        // October is left out.
        const QDateTime od(QDate(godina, 3, 1), QTime(0, 0)), doDana(QDate(godina, 9, 30), QTime());
        const auto m = Dijalekt::motor(db);
        const Sql::Vezivanja v{
            {s("od"), Dijalekt::zaVezivanje(m, od)},
            {s("pocetak"), Dijalekt::zaVezivanje(m, QDateTime(QDate(godina, 1, 1), QTime(0, 0)))},
            {s("kraj"), Dijalekt::zaVezivanje(m, QDateTime(QDate(godina, 10, 1), QTime(0, 0)))}};
        RecordSet sirovo2;
        const double rawP = najbrze([&] { sirovo2 = Sql::upit(db, sirovaProdaja(), v); });
        clsSLG slg;
        const double nasP = najbrze([&] { slg.IzlistajProdajuLager(od, doDana); });
        const auto polja = {"Donos", "Ulaz", "Proizvodnja", "Popis", "Prenosi", "Izlaz", "Stanje"};
        if (!slazu(zbir(slg.rsLista, polja), zbir(sirovo2, polja))) {
            std::fprintf(stderr, "%s: prodaja/lager i sirov upit se ne slazu\n", motor);
            ok = false;
        } else {
            std::printf(
                "  s_Prodaja_Lager, 300.000 pokreta (%d artikala): %8.3f s, sirov upit %8.3f s: "
                "odnos %.2f; cilj <= 1.5\n",
                slg.rsLista.RecordCount(), nasP, rawP, nasP / rawP);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", motor, e.what());
        ok = false;
    }
    // Reached after an exception as well, so the sources do not stay registered for tables of a
    // database that is about to be closed.
    for (const char* k : kKodovi) IzvoriKartice::odjavi(QLatin1String(k));
    // The queries and record sets are local to the try block, so they are gone before the
    // connection is closed.
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

}  // namespace zorel::bench
