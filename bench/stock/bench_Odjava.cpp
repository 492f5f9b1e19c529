// The consignment sign-off list at size: one consignment location, 5,000 articles, a year of
// 300,000 issues on the card and 20,000 lines of the kinds it subtracts. NapuniListuZaOdjavu
// through clsSLG against the card's issues summed per article read raw (goal: within 2 times).
#include "bench/Velicina.h"
#include "bench/stock/Izbor.h"

#include "core/modBaza.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Shema.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "data/Upisnik.h"
#include "stock/kartica/IzvoriKartice.h"
#include "stock/pozicije/OdjavaKomisiona.h"
#include "stock/pozicije/clsSLG.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cstdio>
#include <random>
#include "data/Tekst.h"

namespace zorel::bench {
namespace {

// At full size this makes 60 issues and 4 subtracted lines per article on average. The article
// count is also the number of rows the list is expected to return.
const int kArtikalaBenchOdjava = velicina(5000, 50);
const int kPokretaBenchOdjava = velicina(300000, 500);
const int kUmanjenja = velicina(20000, 50);

// The issues and the lines to subtract go into two bench tables of their own. They reach the
// program only through the sources registered in izmeriOdjavu. The location's id is returned.
int napuniBenchOdjava(const QSqlDatabase& db, int godina) {
    // The fixed seed makes the draws repeat from run to run. A draw added or moved shifts all the
    // later ones, and with them the articles, days and quantities.
    std::mt19937 g(20261218u);
    // The tables are created before the transaction opens. The index on location and article
    // serves the raw query, which filters by the first and groups by the second.
    Shema::izvrsiDdl(
        db, s("CREATE TABLE Bench_Odjava (Bo_Id INTEGER, Zlg_Id INTEGER, Rob_Id INTEGER, Datum "
              "DATETIME, Kol_Izl DOUBLE PRECISION);\n"
              "CREATE INDEX IX_Bench_Odjava ON Bench_Odjava (Zlg_Id, Rob_Id);\n"
              "CREATE TABLE Bench_Umanjenja (Vrsta INTEGER, Zlg_Id INTEGER, Rob_Id INTEGER, "
              "Kolicina DOUBLE PRECISION, Rate INTEGER);\n"));
    Transakcija t(db);
    const int pl =
        Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K', 'Komitent') "
                          "RETURNING Pl_Id"))
            .toInt();
    const int zlg =
        Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Komision, "
                          "Zlg_Aktivan) VALUES (1, 1, 'Komision', -1, -1) RETURNING Zlg_Id"))
            .toInt();
    std::vector<int> robe;
    QSqlQuery r(db), p(db);
    r.prepare(
        s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Jm_Id, Rob_Sifra, Rob_NAZIV, Rob_Cena, "
          "Pl_Id_Proizvodjac) VALUES (1, 13, 4, 750, :s, :n, 10, :p) RETURNING Rob_Id"));
    p.prepare(
        s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
          "Slg_Prod_Cen) VALUES (:z, :r, 1000, 0, 5, 12)"));
    for (int i = 0; i < kArtikalaBenchOdjava; ++i) {
        r.bindValue(0, s("%1").arg(i + 1, 6, 10, QLatin1Char('0')));
        r.bindValue(1, s("Knjiga %1").arg(i + 1));
        r.bindValue(2, pl);
        if (!r.exec() || !r.next()) throw Greska(s("Bench"), s("INSERT robe nije uspeo"));
        robe.push_back(r.value(0).toInt());
        r.finish();
        p.bindValue(0, zlg);
        p.bindValue(1, robe.back());
        if (!p.exec()) throw Greska(s("Bench"), s("INSERT pozicije nije uspeo"));
    }
    QSqlQuery k(db);
    k.prepare(s("INSERT INTO Bench_Odjava VALUES (:i, :z, :r, :d, :k)"));
    for (int i = 0; i < kPokretaBenchOdjava; ++i) {
        k.bindValue(0, i + 1);
        k.bindValue(1, zlg);
        // The remainder is always a valid index as long as there is at least one article, since it
        // runs from 0 to size - 1.
        k.bindValue(2, robe[g() % robe.size()]);
        // Adds 0 to 364 days to 1 January, so no issue leaves the year: the last day is 31
        // December, or 30 December in a leap year.
        k.bindValue(3, QDateTime(QDate(godina, 1, 1).addDays(int(g() % 365)), QTime(0, 0)));
        k.bindValue(4, double(1 + g() % 3));
        if (!k.exec()) throw Greska(s("Bench"), s("INSERT kartice nije uspeo"));
    }
    QSqlQuery u(db);
    u.prepare(s("INSERT INTO Bench_Umanjenja VALUES (:v, :z, :r, :k, :rt)"));
    for (int i = 0; i < kUmanjenja; ++i) {
        // The kind is 0 to 3 and is matched with int(v) in the registered queries, so the numbers
        // of the four Vrsta values must agree with these.
        u.bindValue(0, int(g() % 4));
        u.bindValue(1, zlg);
        u.bindValue(2, robe[g() % robe.size()]);
        u.bindValue(3, 1.0);
        u.bindValue(4, int(g() % 2));
        if (!u.exec()) throw Greska(s("Bench"), s("INSERT umanjenja nije uspeo"));
    }
    t.Potvrdi();
    return zlg;
}

}  // namespace

// After the fill and the registration, the raw sum and the program's list are timed in turn and
// the best time of each is compared. The result depends on the number of rows listed and on no
// exception, while the ratio is only printed.
bool izmeriOdjavu(const char* motor, const std::function<QString(const char*)>& novaBaza) {
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), novaBaza("odjava"));
    sesija().lngKomId = 1;
    const QSqlDatabase db = modBaza::cnBaza();
    using OdjavaKomisiona::Vrsta;
    // One array drives both the registration and the removal, so the two cover the same kinds.
    const Vrsta vrste[] = {Vrsta::InterneOtpremnice, Vrsta::Pozajmice, Vrsta::Odjave,
                           Vrsta::Maloprodaja};
    bool ok = true;
    try {
        const int godina = QDate::currentDate().year();
        const int zlg = napuniBenchOdjava(db, godina);
        {
            Zamene zamene;
            // The source must offer the full set of card columns. The bench table has only the
            // location, article, id, date and issued quantity, so the others are filled with 0,
            // NULL or fixed text.
            IzvoriKartice::registruj(
                s("BODJ"), {.upit = s("SELECT Zlg_Id, NULL AS Mag_Id, Rob_Id, Bo_Id AS ID, 'BODJ' "
                                      "AS Dnev_Dok, Bo_Id AS Dnev_Red_Br, 'Racun' AS Dnev_Opis, "
                                      "NULL AS Dok_Id, NULL AS Pl_Id, Datum, '1' AS Br_Dok, 0 AS "
                                      "Kol_Ul, Kol_Izl, 0 AS Pros_cen, 0 AS Nab_Vred_Ul, 0 AS "
                                      "Nab_Vred_Izl, 0 AS Prod_Cen, 0 AS Prod_Vred_Ul, 0 AS "
                                      "Prod_Vred_Izl FROM Bench_Odjava"),
                            .vrsta = IzvoriKartice::Vrsta::Izdavanje});
            // The four kinds share one table and differ only in the number appended, so a kind
            // whose value is 2 ends in WHERE Vrsta = 2. The CAST gives the NULL date a definite
            // column type.
            for (Vrsta v : vrste)
                OdjavaKomisiona::registruj(
                    {v, s("bench"),
                     s("SELECT Zlg_Id, Rob_Id, Kolicina, Rate, CAST(NULL AS TIMESTAMP) AS Datum "
                       "FROM Bench_Umanjenja WHERE Vrsta = ") +
                         QString::number(int(v))});
        }
        // Comes after the registrations, so that the BODJ source is already among those it works
        // from.
        IzvoriKartice::obnovi(db);
        const QDateTime doDana(QDate(godina, 12, 31), QTime(0, 0));
        // Start values far above any real time, so the first round replaces them.
        double raw = 1e9, nase = 1e9;
        int redova = 0, sirovih = 0;
        // The least of five rounds is kept, which drops rounds slowed by a cold cache or other
        // load. Both sides run in each round, so they meet similar conditions.
        for (int i = 0; i < 5; ++i) {
            QElapsedTimer tm;
            tm.start();
            QSqlQuery q(db);
            // Set before the query runs, so that the driver need not keep rows already passed.
            q.setForwardOnly(true);
            Sql::izvrsiUpit(q,
                            s("SELECT Rob_Id, SUM(Kol_Izl) FROM Bench_Odjava WHERE Zlg_Id = :z "
                              "AND Datum < :d GROUP BY Rob_Id"),
                            {{s("z"), zlg}, {s("d"), doDana.addDays(1)}});
            sirovih = 0;
            // The values are read and dropped so that fetching them counts in the raw time, not
            // just stepping over the rows.
            while (q.next()) {
                (void)q.value(0);
                (void)q.value(1);
                ++sirovih;
            }
            raw = std::min(raw, double(tm.nsecsElapsed()) / 1e9);
            tm.restart();
            // A new object in each round, created after the restart, so its construction is timed
            // and no list is carried over from the round before.
            clsSLG slg;
            slg.NapuniListuZaOdjavu(zlg, 0, 0, doDana, {}, s("RATE"));
            redova = slg.rsLista.RecordCount();
            nase = std::min(nase, double(tm.nsecsElapsed()) / 1e9);
        }
        std::printf("%s: odjava komisiona, %d artikala, %d pokreta (%d / %d redova)\n", motor,
                    kArtikalaBenchOdjava, kPokretaBenchOdjava, redova, sirovih);
        std::printf(
            "  NapuniListuZaOdjavu: %8.3f s, sirov zbir kartice %8.3f s: odnos %.2f; cilj "
            "<= 2\n",
            nase, raw, nase / raw);
        // Each article is expected exactly once in the list. The raw row count is printed for
        // comparison but decides nothing.
        ok = redova == kArtikalaBenchOdjava;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", motor, e.what());
        ok = false;
    }
    // Removal stands outside the try, so sources that read tables of this database do not stay
    // registered after a failure either. It comes before the connection is closed.
    for (Vrsta v : vrste) OdjavaKomisiona::odjavi(v, s("bench"));
    IzvoriKartice::odjavi(s("BODJ"));
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    return ok;
}

}  // namespace zorel::bench
