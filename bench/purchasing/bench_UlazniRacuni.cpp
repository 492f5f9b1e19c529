// Incoming goods invoices on a location of 20,000 stock positions (SQLite, temporary file):
// posting and unposting invoices of 50, 500 and 2,000 items against the same stock rows written
// raw in one transaction; the next calculation number among 20,000 calculations against one raw
// MAX query; the register over a year of 20,000 invoices against the raw list query; the
// dependent costs and a collective rebate over 1,000 and 2,000 items against the same item
// updates run raw in one transaction; the first numbering of 50,000 documents against the same
// UPDATEs run raw. Prints each pair and its ratio.
//
//   bench_purchasing

#include "app/Moduli.h"
#include "core/modBaza.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "purchasing/kalkulacije/clsUlaznaKalkulacija.h"
#include "purchasing/ulazne/F_Ur_Lista.h"
#include "purchasing/ulazne/ObracunUR.h"
#include "purchasing/ulazne/clsTroskovi.h"
#include "purchasing/ulazne/clsZur.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <vector>

using namespace zorel;

namespace {

constexpr int kPozicija = 20000;
QString s(const char* t) { return QString::fromLatin1(t); }

void ispisi(const char* sta, double nase, double sirovo) {
    std::printf("  %-44s %9.3f s  sirovo %9.3f s  odnos %6.2f\n", sta, nase, sirovo,
                sirovo > 0 ? nase / sirovo : 0.0);
}

// A location with kPozicija positions of as many articles, one supplier; the article ids.
std::vector<int> priprema(const QSqlDatabase& db, int& zlg, int& pl) {
    Transakcija t(db);
    zlg = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                            "Zlg_Prod_Cen) VALUES (1, 1, 'L', -1, -1) RETURNING Zlg_Id"))
              .toInt();
    pl = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('D', 'D') "
                           "RETURNING Pl_Id"))
             .toInt();
    std::vector<int> robe;
    QSqlQuery r(db), p(db);
    r.prepare(
        s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 13, 4, "
          ":s, :n) RETURNING Rob_Id"));
    p.prepare(
        s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
          "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
          "Slg_Prod_Vred_Izl) VALUES (:z, :r, 10, 0, 50, 80, 500, 0, 800, 0)"));
    for (int i = 0; i < kPozicija; ++i) {
        r.bindValue(0, s("%1").arg(i + 1, 6, 10, QLatin1Char('0')));
        r.bindValue(1, s("%1").arg(i + 1, 6, 10, QLatin1Char('0')));
        r.exec();
        r.next();
        robe.push_back(r.value(0).toInt());
        r.finish();
        p.bindValue(0, zlg);
        p.bindValue(1, robe.back());
        p.exec();
    }
    t.Potvrdi();
    return robe;
}

int racun(const QSqlDatabase& db, int zlg, int pl, const std::vector<int>& robe, int n, int od) {
    const int zur = Sql::skalar(db,
                                s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Zur_Red_Br, "
                                  "Zur_Datum, Zur_Datum_Knjizenja, Zur_PDV) VALUES (1, :p, :z, "
                                  ":n, :d, :d, -1) RETURNING Zur_Id"),
                                {{s("p"), pl},
                                 {s("z"), zlg},
                                 {s("n"), od + 1},
                                 {s("d"), QDate::currentDate().startOfDay()}})
                        .toInt();
    Transakcija t(db);
    QSqlQuery q(db);
    q.prepare(
        s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina, "
          "Sur_Nab_Cen, Sur_Neto_Cen, Sur_Vrednost, Sur_Prod_Cen) VALUES (:z, :r, 4, :b, 5, "
          "60, 60, 300, 80)"));
    for (int i = 0; i < n; ++i) {
        q.bindValue(0, zur);
        q.bindValue(1, robe[size_t((od + i) % robe.size())]);
        q.bindValue(2, i + 1);
        q.exec();
    }
    t.Potvrdi();
    return zur;
}

// What a posting writes to the positions, raw: each item's position read and rewritten.
double sirovo(const QSqlDatabase& db, int zlg, const std::vector<int>& robe, int n, int od) {
    QElapsedTimer tm;
    tm.start();
    Transakcija t(db);
    QSqlQuery c(db), u(db);
    c.prepare(
        s("SELECT Slg_Id, Slg_Kol_Ul, Slg_Nab_Vred_Ul FROM Stv_Lag WHERE Zlg_Id = :z AND "
          "Rob_Id = :r"));
    u.prepare(s("UPDATE Stv_Lag SET Slg_Kol_Ul = :k, Slg_Nab_Vred_Ul = :v WHERE Slg_Id = :i"));
    for (int i = 0; i < n; ++i) {
        c.bindValue(0, zlg);
        c.bindValue(1, robe[size_t((od + i) % robe.size())]);
        c.exec();
        c.next();
        u.bindValue(0, c.value(1).toDouble() + 5);
        u.bindValue(1, c.value(2).toDouble() + 300);
        u.bindValue(2, c.value(0).toInt());
        c.finish();
        u.exec();
    }
    t.Potvrdi();
    return tm.elapsed() / 1000.0;
}

// The item updates of a tool, raw: each item's cost (or rebate), net price and value written
// `prolaza` times in one transaction.
double sirovoStavke(const QSqlDatabase& db, int zur, int prolaza) {
    QElapsedTimer tm;
    tm.start();
    Transakcija t(db);
    const RecordSet st = Sql::upit(
        db,
        s("SELECT Sur_Id, Sur_Kolicina, Sur_Nab_Cen FROM Su_Rac WHERE Zur_Id = :z ORDER BY "
          "Sur_Red_Br"),
        {{s("z"), zur}});
    QSqlQuery u(db);
    u.prepare(
        s("UPDATE Su_Rac SET Sur_Zav_Tr = :t, Sur_Neto_Cen = :n, Sur_Vrednost = :v WHERE "
          "Sur_Id = :i"));
    for (int p = 0; p < prolaza; ++p)
        for (RecordSet r = st; !r.Eof(); r.MoveNext()) {
            const double kol = r.value(1).toDouble(), nab = r.value(2).toDouble();
            u.bindValue(0, 1.0);
            u.bindValue(1, nab + 1.0 / kol);
            u.bindValue(2, nab * kol + 1);
            u.bindValue(3, r.value(0));
            u.exec();
        }
    t.Potvrdi();
    return tm.elapsed() / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegistrujModule();
    QTemporaryDir dir;
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza),
                    s("Provider=SQLite;Data Source=") + dir.filePath(s("ur.db")));
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    const QSqlDatabase db = modBaza::cnBaza();
    int zlg = 0, pl = 0;
    const std::vector<int> robe = priprema(db, zlg, pl);
    std::printf("Ulazni racuni, %d pozicija (SQLite)\n", kPozicija);
    int od = 0;
    for (int n : {50, 500, 2000}) {
        const int zur = racun(db, zlg, pl, robe, n, od);
        QElapsedTimer tm;
        tm.start();
        clsZur z;
        int id = zur;
        if (!z.Proknjizi(id)) std::printf("  knjizenje nije uspelo\n");
        const double k = tm.elapsed() / 1000.0;
        tm.restart();
        if (!z.Rasknjizi(id)) std::printf("  rasknjizavanje nije uspelo\n");
        const double r = tm.elapsed() / 1000.0;
        const double raw = sirovo(db, zlg, robe, n, od);
        ispisi(qPrintable(s("knjizenje, %1 stavki:").arg(n)), k, raw);
        ispisi(qPrintable(s("rasknjizavanje, %1 stavki:").arg(n)), r, raw);
        od += n;
    }
    // 20,000 numbered calculations in the location.
    {
        Transakcija t(db);
        QSqlQuery q(db);
        q.prepare(
            s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Zur_Red_Br, Zur_Datum, "
              "Zur_Datum_Knjizenja, Zur_Proknjizeno, Zur_Rbr_Kalk) VALUES (1, :p, :z, :n, :d, "
              ":dk, -1, :k)"));
        for (int i = 0; i < 20000; ++i) {
            q.bindValue(0, pl);
            q.bindValue(1, zlg);
            q.bindValue(2, i + 10);
            q.bindValue(3, QDate::currentDate().startOfDay());
            q.bindValue(4, QDate::currentDate().startOfDay());
            q.bindValue(5, i + 10);
            q.exec();
        }
        t.Potvrdi();
    }
    QElapsedTimer tm;
    tm.start();
    const int sledeci =
        clsUlaznaKalkulacija().NadjiSledeciRedniBroj(zlg, QDate::currentDate().year());
    const double k = tm.elapsed() / 1000.0;
    tm.restart();
    const int raw = Sql::skalar(db, s("SELECT MAX(Zur_Rbr_Kalk) FROM Zu_Rac WHERE Zlg_Id = :z"),
                                {{s("z"), zlg}})
                        .toInt() +
                    1;
    ispisi("sledeci broj kalkulacije:", k, tm.elapsed() / 1000.0);
    if (sledeci != raw) std::printf("  razliciti brojevi: %d i %d\n", sledeci, raw);
    // The register over the year's invoices (the domestic series, every one).
    {
        F_Ur_Lista f;
        tm.restart();
        f.Ucitaj();
        const double reg = tm.elapsed() / 1000.0;
        tm.restart();
        QSqlQuery q(db);
        q.prepare(
            s("SELECT z.*, pl.Pl_Naziv, l.Zlg_Naziv FROM Zu_Rac z JOIN Zag_Lag l ON "
              "l.Zlg_Id = z.Zlg_Id LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id WHERE "
              "z.Kom_Id = 1 AND z.Zur_Datum_Knjizenja >= :od AND z.Zur_Datum_Knjizenja < "
              ":do ORDER BY z.Zur_Red_Br"));
        q.bindValue(0, QDate(QDate::currentDate().year(), 1, 1).startOfDay());
        q.bindValue(1, QDate(QDate::currentDate().year() + 1, 1, 1).startOfDay());
        q.exec();
        int n = 0;
        while (q.next()) {
            for (int i = 0; i < q.record().count(); ++i) (void)q.value(i);
            ++n;
        }
        ispisi(qPrintable(s("registar, %1 racuna:").arg(f.brojRedova())), reg,
               tm.elapsed() / 1000.0);
    }
    // Dependent costs (two passes over the items) and a collective rebate (one pass).
    const int tur = Sql::skalar(db, s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka) "
                                      "VALUES ('Prevoz', 'P') RETURNING Tur_Id"))
                        .toInt();
    for (int n : {1000, 2000}) {
        const int zur = racun(db, zlg, pl, robe, n, od);
        od += n;
        clsZavisniTroskovi zt;
        zt.Izmeni(zt.Dodaj(zur, 0, tur), 1000);
        tm.restart();
        ObracunUR::IzracunajZavisneTroskove(zur);
        const double zav = tm.elapsed() / 1000.0;
        ispisi(qPrintable(s("zavisni troskovi, %1 stavki:").arg(n)), zav, sirovoStavke(db, zur, 2));
        Sql::izvrsi(db, s("UPDATE Zu_Rac SET Zur_Vrednost = 1000 WHERE Zur_Id = :z"),
                    {{s("z"), zur}});
        tm.restart();
        ObracunUR::ZbirniRabat(zur, 150);
        const double rab = tm.elapsed() / 1000.0;
        ispisi(qPrintable(s("zbirni rabat, %1 stavki:").arg(n)), rab, sirovoStavke(db, zur, 1));
    }
    // The first numbering of 50,000 documents.
    {
        Transakcija t(db);
        QSqlQuery q(db);
        q.prepare(
            s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Zur_Red_Br, Zur_Datum, "
              "Zur_Datum_Knjizenja, Zur_Proknjizeno, Zur_Rbr_Kalk) VALUES (1, :p, :z, :n, :d, "
              ":dk, -1, 0)"));
        for (int i = 0; i < 30000; ++i) {
            q.bindValue(0, pl);
            q.bindValue(1, zlg);
            q.bindValue(2, i + 30000);
            q.bindValue(3, QDate::currentDate().startOfDay());
            q.bindValue(4, QDate::currentDate().startOfDay());
            q.exec();
        }
        Sql::izvrsi(db, s("UPDATE Zu_Rac SET Zur_Rbr_Kalk = 0"));
        t.Potvrdi();
    }
    tm.restart();
    clsUlaznaKalkulacija().NapuniRbrAkoTreba();
    const double prvo = tm.elapsed() / 1000.0;
    const RecordSet ids = Sql::upit(db, s("SELECT Zur_Id FROM Zu_Rac ORDER BY Zur_Id"));
    tm.restart();
    {
        QSqlQuery u(db);
        u.prepare(s("UPDATE Zu_Rac SET Zur_Rbr_Kalk = :b WHERE Zur_Id = :i"));
        int b = 1;
        for (RecordSet r = ids; !r.Eof(); r.MoveNext()) {
            u.bindValue(0, b++);
            u.bindValue(1, r.value(0));
            u.exec();
        }
    }
    ispisi("prvo numerisanje:", prvo, tm.elapsed() / 1000.0);
    return 0;
}
