// 50,000 articles, 20 locations (5 of them retail), 200,000 positions (10,000 per location) and
// 5,000 unposted invoice lines: NapuniListuZaIzbor and NapuniListuZaMaloprodaju through clsSLG
// against the same SELECT read raw (goal: within 1.5 times), and the filter of F_Slg_Izbor and
// F_Slg_Izbor_Za_MLP per keystroke of a name typed letter by letter (goal: under 50 ms).
#include "bench/Velicina.h"
#include "bench/stock/Izbor.h"

#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/izbor/F_Slg_Izbor.h"
#include "stock/izbor/F_Slg_Izbor_Za_MLP.h"
#include "stock/pozicije/Rezervacije.h"
#include "stock/pozicije/clsSLG.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>
#include "data/Tekst.h"

namespace zorel::bench {
namespace {

// Must stay at least as large as kPoLageru, because napuniBenchIzbor takes the first kPoLageru
// entries of a shuffled copy of the article ids for every location.
const int kArtikalaBenchIzbor = velicina(50000, 200);
constexpr int kLagera = 20;
// The locations at indexes 0 to 4 become retail ones, so lageri[kMaloprodajnih], index 5, is the
// first that is not. The measurement of the selection list relies on that, and on kLagera being
// larger than this number.
constexpr int kMaloprodajnih = 5;
const int kPoLageru = velicina(10000, 50);
const int kRacuna = velicina(5000, 20);

// Fills the empty database and appends the new location ids to `lageri` in creation order, which
// the caller needs because it picks a location by index. Any failed insert throws before Potvrdi
// is reached.
void napuniBenchIzbor(const QSqlDatabase& db, std::vector<int>& lageri) {
    static const char* const reci[] = {"Mleko", "Hleb",     "Sok",  "Kafa",  "Caj",
                                       "Secer", "Brasno",   "Ulje", "Sapun", "Deterdzent",
                                       "Keks",  "Cokolada", "Voda", "Pivo",  "Vino"};
    // The fixed seed keeps the data alike from run to run, so timings can be compared. All the
    // random values come from this one sequence: adding or removing a single draw changes
    // everything generated after it.
    std::mt19937 g(20261216u);
    Shema::izvrsiDdl(db, s("CREATE TABLE Bench_Racuni (Zlg_Id INTEGER, Rob_Id INTEGER, Kolicina "
                           "DOUBLE PRECISION);"));
    // One transaction spans all the inserts, so the database does not have to commit each of some
    // 255,000 rows on its own.
    Transakcija t(db);
    for (int i = 0; i < kLagera; ++i)
        lageri.push_back(
            Sql::skalar(
                db,
                s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, Zlg_Prod_Cen, "
                  "Zlg_Maloprodaja, Zlg_Lokalni) VALUES (1, :r, :n, -1, :p, :m, -1) RETURNING "
                  "Zlg_Id"),
                {{s("r"), i + 1},
                 {s("n"), s("Lager %1").arg(i + 1)},
                 {s("p"), i < kMaloprodajnih ? -1 : 0},
                 {s("m"), i < kMaloprodajnih ? -1 : 0}})
                .toInt());
    std::vector<int> robe;
    QSqlQuery q(db);
    q.prepare(s(
        "INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_Stara_Sifra, Rob_NAZIV, "
        "Rob_Bar_Kod, "
        "Rob_Cena, Rob_Aktivna) VALUES (1, 13, 4, 750, :s, :ss, :n, :b, :c, -1) RETURNING Rob_Id"));
    for (int i = 0; i < kArtikalaBenchIzbor; ++i) {
        // Padding to six digits makes text order equal to numeric order for ORDER BY Rob_Sifra:
        // article 42 gets 000042. With fewer than 100,000 articles every code also starts with 0,
        // which the later typing test in txtSifra uses.
        q.bindValue(0, s("%1").arg(i + 1, 6, 10, QLatin1Char('0')));
        q.bindValue(1, s("S%1").arg(i + 1));
        // Two random words and the running number, such as "Mleko Hleb 17". There are 15 x 15 =
        // 225 word pairs, so at 50,000 articles about 222 share each pair and a typed name narrows
        // the list step by step, while the number keeps every name distinct.
        q.bindValue(2, QString(QString::fromLatin1(reci[g() % 15]) + QLatin1Char(' ') +
                               QString::fromLatin1(reci[g() % 15]) + QLatin1Char(' ') +
                               QString::number(i + 1)));
        q.bindValue(3, s("860%1").arg(i + 1, 9, 10, QLatin1Char('0')));
        // The draw gives 1 to 5000, so prices run from 0.1 to 500.0 and are never zero.
        q.bindValue(4, double(1 + g() % 5000) / 10);
        if (!q.exec() || !q.next()) throw Greska(s("Bench"), s("INSERT robe nije uspeo"));
        robe.push_back(q.value(0).toInt());
        // Releases the row returned by RETURNING, so that the prepared statement can be executed
        // again with the next article's values.
        q.finish();
    }
    QSqlQuery p(db);
    p.prepare(s(
        "INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, Slg_Prod_Cen) "
        "VALUES (:z, :r, :u, :i, :pc, :pr)"));
    for (int z : lageri) {
        // Shuffling a fresh copy and taking its front gives each location distinct articles, so no
        // article gets two positions in one location and the joins on article and location do not
        // multiply rows.
        std::vector<int> izbor = robe;
        std::shuffle(izbor.begin(), izbor.end(), g);
        for (int k = 0; k < kPoLageru; ++k) {
            p.bindValue(0, z);
            p.bindValue(1, izbor[size_t(k)]);
            // Received quantities are 0 to 199 and issued ones 0 to 49, drawn independently, so a
            // position may have negative stock: 10 in and 40 out gives -30.
            p.bindValue(2, double(g() % 200));
            p.bindValue(3, double(g() % 50));
            p.bindValue(4, double(1 + g() % 3000) / 10);
            p.bindValue(5, double(1 + g() % 5000) / 10);
            if (!p.exec()) throw Greska(s("Bench"), s("INSERT pozicije nije uspeo"));
        }
    }
    QSqlQuery r(db);
    r.prepare(s("INSERT INTO Bench_Racuni (Zlg_Id, Rob_Id, Kolicina) VALUES (:z, :r, :k)"));
    for (int i = 0; i < kRacuna; ++i) {
        // Half of the lines go straight to the location that is measured later, and the other half
        // are spread over all 20, so it ends up with about 52.5 percent of them, some 2,600 of
        // 5,000. Its reservation subquery therefore has real work to do.
        r.bindValue(0, lageri[size_t(g() % 2 == 0 ? kMaloprodajnih : g() % kLagera)]);
        r.bindValue(1, robe[g() % robe.size()]);
        r.bindValue(2, double(1 + g() % 5));
        if (!r.exec()) throw Greska(s("Bench"), s("INSERT racuna nije uspeo"));
    }
    t.Potvrdi();
}

// The same SELECTs as the list procedures, for the raw baseline.
const char* const kPozicija =
    "Stv_Lag.Slg_Id, Stv_Lag.Zlg_Id, Stv_Lag.Slg_Kol_Ul, Stv_Lag.Slg_Kol_Izl, "
    "Stv_Lag.Slg_Pros_Cen, "
    "Stv_Lag.Slg_Prod_Cen, Stv_Lag.Slg_Nab_Vred_Ul, Stv_Lag.Slg_Nab_Vred_Izl, "
    "Stv_Lag.Slg_Prod_Vred_Ul, "
    "Stv_Lag.Slg_Prod_Vred_Izl, Stv_Lag.Slg_Minimalna_Kolicina, Stv_Lag.Slg_Maksimalna_Kolicina, "
    "Stv_Lag.Slg_Optimalna_Kolicina, Stv_Lag.Slg_Oznaka";
const char* const kRoba =
    "Roba.Rob_Sifra AS Rob_Sifra, Roba.Rob_Id AS Rob_Id, Roba.Rob_Stara_Sifra AS Rob_Stara_Sifra, "
    "Roba.Rob_Naziv AS Rob_Naziv, Jedinice_Mere.Jm_Oznaka AS Jm_Oznaka, Roba.Por_Id AS Por_Id, "
    "Roba.Rob_Cena AS Rob_Cena, Porezi.Por_Stopa AS Por_Stopa, Tipovi_Roba.Tr_Oznaka AS Tr_Oznaka";
// Outer joins, so that an article without a unit, tax rate or type still stays in the result.
const char* const kSpojevi =
    " LEFT JOIN Jedinice_Mere ON Jedinice_Mere.Jm_Id = Roba.Jm_Id"
    " LEFT JOIN Porezi ON Porezi.Por_Id = Roba.Por_Id"
    " LEFT JOIN Tipovi_Roba ON Tipovi_Roba.Tr_Id = Roba.Tr_Id";

// Starts from the articles and looks up their position in one location. An article is kept if it
// has a position there, or if it has none in any location; one held only elsewhere is left out.
// Stanje is received less issued less unposted: 100 in, 30 out and 5 on unposted lines give 65.
// The location id is bound under three names, ZlgId, ZlgId2 and ZlgIr, which must all carry the
// same value.
QString sirovIzbor() {
    return s("SELECT ") + QLatin1String(kPozicija) +
           s(", COALESCE(Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl, 0) - COALESCE(ir.Kolicina, 0) "
             "AS Stanje, "
             "Stv_Lag.Slg_Nab_Vred_Ul - Stv_Lag.Slg_Nab_Vred_Izl AS NabVred, "
             "Stv_Lag.Slg_Prod_Vred_Ul - Stv_Lag.Slg_Prod_Vred_Izl AS ProdVred, ") +
           QLatin1String(kRoba) +
           s(", Roba.Rob_Sifra_Dob AS Rob_Sifra_Dob, Roba.Rob_Bar_Kod AS Rob_Bar_Kod, "
             "Roba.Rob_Rabat AS Rob_Rabat, "
             "Grupe_Roba.Grp_Naziv AS Grp_Naziv, Roba.Rob_Broj_Kesa_U_Setu AS "
             "Rob_Broj_Kesa_U_Setu, "
             "CASE WHEN Zag_Lag.Zlg_Prod_Cen <> 0 THEN Stv_Lag.Slg_Prod_Cen ELSE Roba.Rob_Cena END "
             "AS Prod_Cen "
             "FROM Roba LEFT JOIN Stv_Lag ON Stv_Lag.Rob_Id = Roba.Rob_Id AND Stv_Lag.Zlg_Id = "
             ":ZlgId "
             "LEFT JOIN Zag_Lag ON Zag_Lag.Zlg_Id = :ZlgId2 LEFT JOIN Grupe_Roba ON "
             "Grupe_Roba.Grp_Id = Roba.Grp_Id "
             "LEFT JOIN (SELECT Rob_Id, SUM(Kolicina) AS Kolicina FROM Bench_Racuni WHERE Zlg_Id = "
             ":ZlgIr "
             "GROUP BY Rob_Id) ir ON ir.Rob_Id = Roba.Rob_Id") +
           QLatin1String(kSpojevi) +
           s(" WHERE Roba.Kom_Id = :KomId AND Roba.Rob_Aktivna <> 0 AND (Stv_Lag.Slg_Id IS NOT "
             "NULL OR NOT EXISTS "
             "(SELECT 1 FROM Stv_Lag sl WHERE sl.Rob_Id = Roba.Rob_Id)) ORDER BY Roba.Rob_Sifra");
}

// Gives one row per article and location, so an article held in three retail locations appears
// three times. The condition on Zag_Lag.Kom_Id discards the rows that the outer joins leave
// without a location, except for articles of type USL, which need no position and take their price
// from the article.
QString sirovaMaloprodaja() {
    return s("SELECT ") + QLatin1String(kPozicija) +
           s(", Zag_Lag.Zlg_Naziv AS Zlg_Naziv, COALESCE(Stv_Lag.Slg_Kol_Ul - Stv_Lag.Slg_Kol_Izl, "
             "0) AS Stanje, "
             "Stv_Lag.Slg_Nab_Vred_Ul - Stv_Lag.Slg_Nab_Vred_Izl AS NabVred, "
             "Stv_Lag.Slg_Prod_Vred_Ul - Stv_Lag.Slg_Prod_Vred_Izl AS ProdVred, ") +
           QLatin1String(kRoba) +
           s(", Roba.Grp_Id AS Grp_Id, Roba.Rob_Sifra_Dob AS Rob_Sifra_Dob, Roba.Rob_Bar_Kod AS "
             "Rob_Bar_Kod, 0 AS Popust, "
             "CASE WHEN Tipovi_Roba.Tr_Oznaka = 'USL' THEN Roba.Rob_Cena ELSE Stv_Lag.Slg_Prod_Cen "
             "END AS Prod_Cen "
             "FROM Roba LEFT JOIN Stv_Lag ON Stv_Lag.Rob_Id = Roba.Rob_Id "
             "LEFT JOIN Zag_Lag ON Zag_Lag.Zlg_Id = Stv_Lag.Zlg_Id") +
           QLatin1String(kSpojevi) +
           s(" WHERE Roba.Rob_Aktivna <> 0 AND ((Zag_Lag.Kom_Id = :KomId AND "
             "(Zag_Lag.Zlg_Maloprodaja <> 0 OR "
             "Zag_Lag.Zlg_Id_Diskont > 0)) OR (Roba.Kom_Id = :KomId2 AND Tipovi_Roba.Tr_Oznaka = "
             "'USL')) "
             "ORDER BY Roba.Rob_Sifra");
}

// Seconds of the best of seven runs (the machine may be busy); `redova` gets the row count.
template <class F>
double najbolje(F f, int& redova) {
    // Starts above any real duration, so the first run always replaces it. The row count is
    // overwritten by each run, and the one from the last run remains.
    double min = 1e9;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer tm;
        tm.start();
        redova = f();
        min = std::min(min, double(tm.nsecsElapsed()) / 1e9);
    }
    return min;
}

int sirovoBenchIzbor(const QString& sql, const Sql::Vezivanja& v) {
    QSqlQuery q(modBaza::cnBaza());
    // Has to be set before the query is executed; it spares the driver from keeping rows that have
    // already been read.
    q.setForwardOnly(true);
    Sql::izvrsiUpit(q, sql, v);
    int n = 0;
    const int kolona = q.record().count();
    while (q.next()) {
        // Every value is fetched and dropped, so that the baseline pays for reading the whole row
        // and not just for stepping through the result.
        for (int i = 0; i < kolona; ++i) (void)q.value(i);
        ++n;
    }
    return n;
}

// The longest and the mean time of a keystroke, typing `tekst` into the box letter by letter
// and deleting it again.
void kucaj(QLineEdit* e, const QString& tekst, const char* opis) {
    // setText emits textChanged and runs directly connected slots before it returns, so the clock
    // covers the filtering they do. `tekst` must not be empty, since the maximum and the mean need
    // at least one sample.
    std::vector<double> ms;
    for (int i = 1; i <= tekst.size(); ++i) {
        QElapsedTimer tm;
        tm.start();
        e->setText(tekst.left(i));
        ms.push_back(double(tm.nsecsElapsed()) / 1e6);
    }
    // The full text is already in the box, so deletion starts one letter shorter and ends with an
    // empty box, ready for the next call. Typing "sok" yields 3 + 3 = 6 samples.
    for (int i = int(tekst.size()) - 1; i >= 0; --i) {
        QElapsedTimer tm;
        tm.start();
        e->setText(tekst.left(i));
        ms.push_back(double(tm.nsecsElapsed()) / 1e6);
    }
    std::printf("  %-44s najvise %6.1f ms, prosek %6.1f ms po tasteru; cilj < 50 ms\n", opis,
                *std::max_element(ms.begin(), ms.end()),
                std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size()));
}

}  // namespace

// Opens a new database, fills it, times both lists against their raw queries and then types into
// both forms. The ratios and times are only printed next to their goals: missing a goal does not
// change the result, which is true whenever the function returns.
bool izmeriIzbor(const char* motor, const std::function<QString(const char*)>& novaBaza) {
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), novaBaza("izbor"));
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    std::vector<int> lageri;
    QElapsedTimer tm;
    tm.start();
    napuniBenchIzbor(modBaza::cnBaza(), lageri);
    std::printf(
        "%s: %d artikala, %d lagera, %d pozicija, %d stavki neproknjizenih racuna (%.1f s)\n",
        motor, kArtikalaBenchIzbor, kLagera, kLagera * kPoLageru, kRacuna,
        double(tm.nsecsElapsed()) / 1e9);
    // Gives clsSLG the same unposted lines that sirovIzbor subtracts from Bench_Racuni. The dates
    // are cast because a bare NULL would not carry a timestamp type.
    Rezervacije::registruj({Rezervacije::Vrsta::NeproknjizeniRacuni, s("bench"),
                            s("SELECT Zlg_Id, Rob_Id, CAST(NULL AS TIMESTAMP) AS Datum, CAST(NULL "
                              "AS TIMESTAMP) AS Vazi_Do, "
                              "Kolicina FROM Bench_Racuni")});
    const int zlg = lageri[size_t(kMaloprodajnih)];
    clsSLG slg;
    int nasih = 0, sirovih = 0;
    const double izbor = najbolje(
        [&] {
            slg.NapuniListuZaIzbor(zlg, 0);
            return int(slg.rsLista.RecordCount());
        },
        nasih);
    // The two row counts are printed side by side but not compared in code; a ratio means
    // something only when they agree.
    const double sirovIz = najbolje(
        [&] {
            return sirovoBenchIzbor(
                sirovIzbor(),
                {{s("ZlgId"), zlg}, {s("ZlgId2"), zlg}, {s("ZlgIr"), zlg}, {s("KomId"), 1}});
        },
        sirovih);
    std::printf(
        "  NapuniListuZaIzbor:       %7.3f s (%d redova), sirov upit %7.3f s (%d): odnos %.2f; "
        "cilj <= 1.5\n",
        izbor, nasih, sirovIz, sirovih, izbor / sirovIz);
    const double mlp = najbolje(
        [&] {
            slg.NapuniListuZaMaloprodaju();
            return int(slg.rsLista.RecordCount());
        },
        nasih);
    const double sirovMlp = najbolje(
        [&] {
            return sirovoBenchIzbor(sirovaMaloprodaja(), {{s("KomId"), 1}, {s("KomId2"), 1}});
        },
        sirovih);
    std::printf(
        "  NapuniListuZaMaloprodaju: %7.3f s (%d redova), sirov upit %7.3f s (%d): odnos %.2f; "
        "cilj <= 1.5\n",
        mlp, nasih, sirovMlp, sirovih, mlp / sirovMlp);
    {
        // The inner block destroys the form before the reservation source is removed and the
        // database closed.
        F_Slg_Izbor::Ulaz u;
        u.lngZlgId = zlg;
        F_Slg_Izbor f(u);
        f.Ucitaj();
        kucaj(f.polje("txtNaziv"), s("mleko hleb 1"), "F_Slg_Izbor, txtNaziv:");
        // The code filter stays set while the name is typed, so this second pass measures two
        // conditions working together.
        f.polje("txtSifra")->setText(s("0"));
        kucaj(f.polje("txtNaziv"), s("sok"), "F_Slg_Izbor, txtSifra i txtNaziv:");
    }
    {
        sesija().blnPrikazatiKolicineNaKasi = true;
        F_Slg_Izbor_Za_MLP f;
        f.Ucitaj();
        f.IzaberiOpciju(2);
        kucaj(f.polje("txtNaziv"), s("mleko hleb 1"), "F_Slg_Izbor_Za_MLP, txtNaziv (Sve):");
    }
    // Takes the same kind and name as the registration, and comes before closing, so that no
    // source over Bench_Racuni outlives the database that holds the table.
    Rezervacije::odjavi(Rezervacije::Vrsta::NeproknjizeniRacuni, s("bench"));
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return true;
}

}  // namespace zorel::bench
