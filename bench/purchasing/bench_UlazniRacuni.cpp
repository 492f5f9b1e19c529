// Incoming goods invoices on a location of 20,000 stock positions (SQLite, and PostgreSQL when
// ZOREL_TEST_PG names a server):
// posting and unposting invoices of 50, 500 and 2,000 items against the same rows written raw in
// the same transactions (the medians of five rounds); the next calculation number among 20,000
// calculations against one raw MAX query; the register over a year of 20,000 invoices against the
// raw list query; the dependent costs and a collective rebate over 1,000 and 2,000 items against
// the same item updates run raw in one transaction; the first numbering of 50,000 documents against
// the same UPDATEs run raw; the purchase calculations (Kalkulacije.h). Prints each pair and its
// ratio; the purchase order register (Porudzbenice.h); posting from the book of incoming
// invoices (KnjizenjeKnjigeUR.h); the returns to suppliers (Povratnice.h)
// and their register (RegistarPovratnica.h).
//
//   bench_purchasing [--motor=SQLite|PostgreSQL] [--delovi=knjizenje,broj,registar,
//                    kalkulacije,prijemnice,troskovi,numerisanje,porudzbenice,predracuni,
//                    knjiga,knjizenjeknjige,povratnice,registarpovratnica,otpad,zatvaranje,
//                    avansi] [--puta=N]
// --delovi runs only the named parts (every part by default).

#include "app/Moduli.h"
#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "bench/purchasing/Kalkulacije.h"
#include "bench/purchasing/KnjigaUR.h"
#include "bench/purchasing/KnjizenjeKnjigeUR.h"
#include "bench/purchasing/ListeOtpada.h"
#include "bench/purchasing/Porudzbenice.h"
#include "bench/purchasing/Povratnice.h"
#include "bench/purchasing/Predracuni.h"
#include "bench/purchasing/Prijemnice.h"
#include "bench/purchasing/RegistarPovratnica.h"
#include "bench/purchasing/UlazniAvansi.h"
#include "bench/purchasing/Zatvaranje.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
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
#include <QLocale>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zorel::bench {
namespace {

const int kPozicija = velicina(20000, 200);
// Rounds of each posting measurement.
const int kKrugova = velicina(5, 1);
// Items of the smaller dependent-cost invoice (the larger has twice as many).
int gTroskova = velicina(1000, 10);

// The parts asked for; empty: every part.
QStringList& delovi() {
    static QStringList d;
    return d;
}
bool deo(const char* ime) { return delovi().isEmpty() || delovi().contains(QLatin1String(ime)); }
// The numbered calculations of the next-number part, times this (--puta=N).
int gPutaBroja = 1;

void ispisi(const QString& sta, double nase, double sirovo) {
    std::printf("  %-44s %9.4f s  sirovo %9.4f s  odnos %6.2f\n", qPrintable(sta), nase, sirovo,
                sirovo > 0 ? nase / sirovo : 0.0);
}

void izvrsi(QSqlQuery& q, std::initializer_list<QVariant> v) {
    const auto m = q.driver()->dbmsType() == QSqlDriver::PostgreSQL ? Dijalekt::Motor::PostgreSQL
                                                                    : Dijalekt::Motor::SQLite;
    int k = 0;
    for (const QVariant& x : v) q.bindValue(k++, Dijalekt::zaVezivanje(m, x));
    if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
}

QDateTime danas() { return QDate::currentDate().startOfDay(); }

// A location kept at selling prices with kPozicija positions of as many articles, one
// supplier; the article ids.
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
        s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 13, 4, ?, "
          "?) RETURNING Rob_Id"));
    p.prepare(
        s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
          "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
          "Slg_Prod_Vred_Izl) VALUES (?, ?, 10, 0, 50, 80, 500, 0, 800, 0)"));
    for (int i = 0; i < kPozicija; ++i) {
        const QString sifra = s("%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        izvrsi(r, {sifra, sifra});
        if (!r.next()) throw Greska(s("Bench"), s("Roba nije upisana"));
        robe.push_back(r.value(0).toInt());
        r.finish();
        izvrsi(p, {zlg, robe.back()});
    }
    t.Potvrdi();
    return robe;
}

// An invoice through the class, its n items written raw from article `od` on.
int racun(const QSqlDatabase& db, int zlg, int pl, const std::vector<int>& robe, int n, int od) {
    clsZur z;
    bool ino = false;
    if (!z.PostaviInicijalneVrednosti(ino)) throw Greska(s("Bench"), s("Racun"));
    z.lngPlId = pl;
    z.lngZlgId = zlg;
    z.datDatum = z.datDatumKnjizenja = danas();
    z.blnPDV = true;
    const int zur = z.Dodaj();
    if (zur <= 0) throw Greska(s("Bench"), s("Racun nije upisan"));
    Transakcija t(db);
    QSqlQuery q(db);
    q.prepare(
        s("INSERT INTO Su_Rac (Zur_Id, Rob_Id, Por_Id, Sur_Red_Br, Sur_Kolicina, "
          "Sur_Nab_Cen, Sur_Neto_Cen, Sur_Vrednost, Sur_Prod_Cen) VALUES (?, ?, 4, ?, 5, "
          "60, 60, 300, 80)"));
    for (int i = 0; i < n; ++i) izvrsi(q, {zur, robe[size_t((od + i) % robe.size())], i + 1});
    t.Potvrdi();
    return zur;
}

// What a posting writes, raw, in the same transactions as ours. The posting: the items read
// with their positions in one statement, each position rewritten at the new average (and
// selling value), the next calculation number of the location and year drawn into the header
// with its flag, the journal row under the year's next number; committed. Then the split: the
// goods rows made again from the items, summed by goods type and tax rate, and totalled into
// the header; committed. The unposting: the same read, each position taken back, the header's
// flag and number cleared, the journal row marked unposted; committed.
class Sirovo {
  public:
    Sirovo(const QSqlDatabase& db, int zlg) : db_(db), zlg_(zlg) {
        const Dijalekt::Motor m = Dijalekt::motor(db);
        dokId_ = Sql::skalar(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'UR'")).toInt();
        citaj_ =
            s("SELECT l.Slg_Id, l.Slg_Kol_Ul, l.Slg_Kol_Izl, l.Slg_Nab_Vred_Ul, "
              "l.Slg_Nab_Vred_Izl, l.Slg_Prod_Vred_Ul, s.Sur_Kolicina, s.Sur_Neto_Cen, "
              "s.Sur_Prod_Cen FROM Su_Rac s JOIN Stv_Lag l ON l.Zlg_Id = ? AND l.Rob_Id = "
              "s.Rob_Id WHERE s.Zur_Id = ? ORDER BY s.Sur_Red_Br");
        broj_ = s("UPDATE Zu_Rac SET Zur_Proknjizeno = -1, Zur_Rbr_Kalk = (SELECT "
                  "COALESCE(MAX(k.Zur_Rbr_Kalk), 0) + 1 FROM Zu_Rac k WHERE k.Zlg_Id = ? AND ") +
                Dijalekt::godina(m, s("k.Zur_Datum_Knjizenja")) + s(" = ?) WHERE Zur_Id = ?");
        dnevnik_ = s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                     "Dnev_Ident, Dnev_Opis, Dnev_Knj, Dnev_Knj_Fin) SELECT 1, ?, "
                     "COALESCE(MAX(Dnev_Red_Br), 0) + 1, ?, 'UR', ?, 'UR', -1, 0 FROM Dnevnik "
                     "WHERE Kom_Id = 1 AND ") +
                   Dijalekt::godina(m, s("Dnev_Datum")) + s(" = ?");
    }

    double knjizenje(int zur) {
        QElapsedTimer tm;
        tm.start();
        {
            Transakcija t(db_);
            pozicije(zur, 1);
            QSqlQuery z(db_), d(db_);
            z.prepare(broj_);
            izvrsi(z, {zlg_, danas().date().year(), zur});
            d.prepare(dnevnik_);
            izvrsi(d, {dokId_, danas(), zur, danas().date().year()});
            t.Potvrdi();
        }
        Transakcija t(db_);
        QSqlQuery b(db_), u(db_), z(db_);
        b.prepare(s("DELETE FROM UR_Troskovi WHERE Zur_Id = ? AND Tr_Id > 0"));
        izvrsi(b, {zur});
        u.prepare(
            s("INSERT INTO UR_Troskovi (Zur_Id, Tr_Id, Por_Id, Ut_Iznos, Ut_Porez) SELECT "
              "s.Zur_Id, r.Tr_Id, s.Por_Id, SUM(s.Sur_Vrednost - s.Sur_Zav_Tr) * (100 + "
              "p.Por_Stopa) / 100, SUM(s.Sur_Vrednost - s.Sur_Zav_Tr) * p.Por_Stopa / 100 FROM "
              "Su_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id JOIN Porezi p ON p.Por_Id = s.Por_Id "
              "WHERE s.Zur_Id = ? GROUP BY s.Zur_Id, r.Tr_Id, s.Por_Id, p.Por_Stopa"));
        izvrsi(u, {zur});
        z.prepare(
            s("UPDATE Zu_Rac SET Zur_Vrednost = (SELECT SUM(t.Ut_Iznos) FROM UR_Troskovi t WHERE "
              "t.Zur_Id = Zu_Rac.Zur_Id), Zur_Porez = (SELECT SUM(t.Ut_Porez) FROM UR_Troskovi t "
              "WHERE t.Zur_Id = Zu_Rac.Zur_Id) WHERE Zur_Id = ?"));
        izvrsi(z, {zur});
        t.Potvrdi();
        return sekundi(tm);
    }

    double rasknjizavanje(int zur) {
        QElapsedTimer tm;
        tm.start();
        Transakcija t(db_);
        pozicije(zur, -1);
        QSqlQuery z(db_), d(db_);
        z.prepare(s("UPDATE Zu_Rac SET Zur_Proknjizeno = 0, Zur_Rbr_Kalk = 0 WHERE Zur_Id = ?"));
        izvrsi(z, {zur});
        d.prepare(
            s("UPDATE Dnevnik SET Dnev_Knj = 0 WHERE Kom_Id = 1 AND Dok_Id = ? AND Dnev_Ident = "
              "?"));
        izvrsi(d, {dokId_, zur});
        t.Potvrdi();
        return sekundi(tm);
    }

  private:
    // Each item's position moved by the item (znak -1 takes it back).
    void pozicije(int zur, int znak) {
        QSqlQuery c(db_), u(db_);
        c.setForwardOnly(true);
        c.prepare(citaj_);
        izvrsi(c, {zlg_, zur});
        struct Red {
            QVariant id;
            double ku, nu, pcen, pu;
        };
        std::vector<Red> redovi;
        while (c.next()) {
            const double kol = c.value(6).toDouble() * znak;
            const double ku = c.value(1).toDouble() + kol;
            const double nu = c.value(3).toDouble() + kol * c.value(7).toDouble();
            const double stanje = ku - c.value(2).toDouble();
            redovi.push_back({c.value(0), ku, nu,
                              stanje != 0 ? (nu - c.value(4).toDouble()) / stanje : 0.0,
                              c.value(5).toDouble() + kol * c.value(8).toDouble()});
        }
        c.finish();
        // On PostgreSQL in one statement, as ours writes a document's positions there.
        if (Dijalekt::motor(db_) == Dijalekt::Motor::PostgreSQL) {
            QStringList l[5];
            const auto broj = [](double x) {
                return QString::number(x, 'g', QLocale::FloatingPointShortest);
            };
            for (const Red& r : redovi) {
                l[0] << r.id.toString();
                l[1] << broj(r.ku);
                l[2] << broj(r.nu);
                l[3] << broj(r.pcen);
                l[4] << broj(r.pu);
            }
            u.prepare(
                s("UPDATE Stv_Lag SET Slg_Kol_Ul = v.ku, Slg_Nab_Vred_Ul = v.nu, Slg_Pros_Cen = "
                  "v.pc, Slg_Prod_Vred_Ul = v.pu FROM unnest(CAST(? AS integer[]), CAST(? AS "
                  "double precision[]), CAST(? AS double precision[]), CAST(? AS double "
                  "precision[]), CAST(? AS double precision[])) AS v(id, ku, nu, pc, pu) WHERE "
                  "Stv_Lag.Slg_Id = v.id"));
            const auto niz = [&](int k) -> QString {
                return s("{") + l[k].join(QLatin1Char(',')) + s("}");
            };
            izvrsi(u, {QVariant(niz(0)), QVariant(niz(1)), QVariant(niz(2)), QVariant(niz(3)),
                       QVariant(niz(4))});
            return;
        }
        u.prepare(
            s("UPDATE Stv_Lag SET Slg_Kol_Ul = ?, Slg_Nab_Vred_Ul = ?, Slg_Pros_Cen = ?, "
              "Slg_Prod_Vred_Ul = ? WHERE Slg_Id = ?"));
        for (const Red& r : redovi) izvrsi(u, {r.ku, r.nu, r.pcen, r.pu, r.id});
    }

    QSqlDatabase db_;
    int zlg_, dokId_ = 0;
    QString citaj_, broj_, dnevnik_;
};

// The invoice as it was before its first posting: no journal row, no split (not measured).
void ponisti(const QSqlDatabase& db, int zur) {
    const Sql::Vezivanja v{{s("z"), zur}};
    Sql::izvrsi(db, s("DELETE FROM Dnevnik WHERE Dnev_Dok = 'UR' AND Dnev_Ident = :z"), v);
    Sql::izvrsi(db, s("DELETE FROM UR_Troskovi WHERE Zur_Id = :z"), v);
}

// What the posting left in the header and the split.
QString stanjeRacuna(const QSqlDatabase& db, int zur) {
    const Sql::Vezivanja v{{s("z"), zur}};
    const RecordSet z = Sql::upit(
        db,
        s("SELECT Zur_Proknjizeno, Zur_Rbr_Kalk, Zur_Vrednost, Zur_Porez FROM Zu_Rac WHERE "
          "Zur_Id = :z"),
        v);
    const RecordSet t = Sql::upit(
        db,
        s("SELECT Tr_Id, Por_Id, Ut_Iznos, Ut_Porez FROM UR_Troskovi WHERE Zur_Id = :z ORDER "
          "BY Tr_Id, Por_Id"),
        v);
    QStringList l;
    for (const RecordSet* r : {&z, &t})
        for (RecordSet x = *r; !x.Eof(); x.MoveNext())
            for (int i = 0; i < 4; ++i) l << s("%1").arg(x.value(i).toDouble(), 0, 'f', 4);
    const int dnevnik =
        Sql::skalar(db,
                    s("SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Dok = 'UR' AND Dnev_Ident = :z AND "
                      "Dnev_Knj <> 0"),
                    v)
            .toInt();
    return l.join(s(" ")) + s(" dnevnik %1").arg(dnevnik);
}

double ulaz(const QSqlDatabase& db, const std::vector<int>& robe, int n, int od) {
    double k = 0;
    for (int i = 0; i < n; ++i)
        k += Sql::skalar(db, s("SELECT Slg_Kol_Ul FROM Stv_Lag WHERE Rob_Id = :r"),
                         {{s("r"), robe[size_t((od + i) % robe.size())]}})
                 .toDouble();
    return k;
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
        s("UPDATE Su_Rac SET Sur_Zav_Tr = ?, Sur_Neto_Cen = ?, Sur_Vrednost = ? WHERE "
          "Sur_Id = ?"));
    for (int p = 0; p < prolaza; ++p)
        for (RecordSet r = st; !r.Eof(); r.MoveNext()) {
            const double kol = r.value(1).toDouble(), nab = r.value(2).toDouble();
            izvrsi(u, {1.0, nab + 1.0 / kol, nab * kol + 1, r.value(0)});
        }
    t.Potvrdi();
    return sekundi(tm);
}

// What the dependent costs do, raw, on the engine's own interface (SQLite's C API), in one
// transaction: the header's posted flag read, the links read with their cost types (the bench's
// links name no cost invoice: each is an amount by type), the items read with their customs
// rates; each item's cost, net price and value written once; the cost split rebuilt (the goods
// rows deleted, the items summed by tax rate and goods type, the rows written) with the
// invoice's value.
class SirovoZavisni {
  public:
    explicit SirovoZavisni(const QSqlDatabase& db)
        : db_(db),
          zag_(db, s("SELECT Zur_Proknjizeno, Zur_PDV FROM Zu_Rac WHERE Zur_Id = ?")),
          veze_(db, s("SELECT zt.Zur_Id_Trosak, zt.Zt_Iznos, zt.Tur_Id, tu.Tur_NAZIV, "
                      "tu.Tur_Oznaka FROM Zavisni_Troskovi zt LEFT JOIN Tipovi_Ulaznih_Racuna tu "
                      "ON tu.Tur_Id = zt.Tur_Id WHERE zt.Zur_Id = ? ORDER BY zt.Zt_Id")),
          stavke_(db, s("SELECT s.Sur_Id, s.Sur_Kolicina, s.Sur_Nab_Cen, COALESCE(s.Sur_Rabat, 0), "
                        "COALESCE(r.Rob_Carinska_Stopa, 0) FROM Su_Rac s JOIN Roba r ON r.Rob_Id = "
                        "s.Rob_Id WHERE s.Zur_Id = ? ORDER BY s.Sur_Red_Br")),
          upis_(db, s("UPDATE Su_Rac SET Sur_Zav_Tr = ?, Sur_Neto_Cen = ?, Sur_Vrednost = ? WHERE "
                      "Sur_Id = ?")),
          brisi_(db, s("DELETE FROM UR_Troskovi WHERE Zur_Id = ? AND (COALESCE(Tr_Id, 0) > 0 OR "
                       "Tur_Id IN (SELECT Tur_Id FROM Tipovi_Ulaznih_Racuna WHERE "
                       "Tur_Neodbitni_Tr_Oznaka IS NOT NULL AND Tur_Odbija_PDV = 0))")),
          rucni_(db, s("SELECT SUM(Ut_Iznos) FROM UR_Troskovi WHERE Zur_Id = ?")),
          grupe_(db,
                 s("SELECT COALESCE(s.Por_Id, 0), COALESCE(r.Tr_Id, 0), SUM(s.Sur_Vrednost - "
                   "s.Sur_Zav_Tr), SUM((s.Sur_Vrednost - s.Sur_Zav_Tr) * COALESCE(p.Por_Stopa, "
                   "0) / 100) FROM Su_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id LEFT JOIN Porezi "
                   "p ON p.Por_Id = s.Por_Id WHERE s.Zur_Id = ? AND s.Sur_Odbija_PDV <> 0 "
                   "GROUP BY 1, 2 ORDER BY 1, 2")),
          red_(db, s("INSERT INTO UR_Troskovi (Zur_Id, Tr_Id, Por_Id, Ut_Iznos, Ut_Porez) VALUES "
                     "(?, ?, ?, ?, ?)")),
          vrednost_(db, s("UPDATE Zu_Rac SET Zur_Vrednost = ? WHERE Zur_Id = ?")) {}

    void obracunaj(int zur) {
        SirovaTransakcija t(db_);
        const auto z = zag_.redovi({zur});
        if (z.empty() || z[0][0].toInt() != 0) throw Greska(s("Bench"), s("Racun se ne menja"));
        const bool pdv = z[0][1].toInt() != 0;
        double ostali = 0;
        for (const QVector<QVariant>& l : veze_.redovi({zur}))
            if (l[2].toInt() > 0) ostali = ZaokruziNaParno(ostali + l[1].toDouble(), 4);
        const auto st = stavke_.redovi({zur});
        double n = 0;
        for (const QVector<QVariant>& x : st)
            n += x[1].toDouble() * x[2].toDouble() * (100 - x[3].toDouble()) / 100;
        for (const QVector<QVariant>& x : st) {
            const double kol = x[1].toDouble(), nab = x[2].toDouble(), rab = x[3].toDouble();
            const double neto = kol * nab * (100 - rab) / 100;
            const double zav = ZaokruziNaParno(ostali * neto / n, 6) + ZaokruziNaParno(0.0, 6);
            const double cena = (100 - rab) * nab / 100 + (kol != 0 ? zav / kol : 0);
            upis_.izvrsi({zav, cena, cena * kol, x[0]});
        }
        brisi_.izvrsi({zur});
        const auto r = rucni_.redovi({zur});
        double ukupno = 0;
        for (const QVector<QVariant>& g : grupe_.redovi({zur})) {
            const double osnovica = g[2].toDouble(), porez = g[3].toDouble();
            const double iznos = ZaokruziNaParno(pdv ? osnovica + porez : osnovica, 5);
            red_.izvrsi({zur, g[1].toInt() > 0 ? g[1] : QVariant(),
                         g[0].toInt() > 0 ? g[0] : QVariant(), iznos,
                         pdv ? ZaokruziNaParno(porez, 5) : 0.0});
            ukupno += iznos;
        }
        if (ukupno != 0) vrednost_.izvrsi({ukupno + (r.empty() ? 0 : r[0][0].toDouble()), zur});
        t.Potvrdi();
    }

  private:
    QSqlDatabase db_;
    SirovUpis zag_, veze_, stavke_, upis_, brisi_, rucni_, grupe_, red_, vrednost_;
};

// What the dependent costs leave on an invoice: its items' costs, net prices and values, its
// cost split and its value.
std::vector<double> zbiroviZavisnih(const QSqlDatabase& db, int zur) {
    std::vector<double> v;
    sirovUpit(
        db,
        s("SELECT SUM(Sur_Zav_Tr), SUM(Sur_Neto_Cen), SUM(Sur_Vrednost), (SELECT COUNT(*) "
          "FROM UR_Troskovi WHERE Zur_Id = :z), (SELECT SUM(Ut_Iznos) FROM UR_Troskovi "
          "WHERE Zur_Id = :z), (SELECT SUM(Ut_Porez) FROM UR_Troskovi WHERE Zur_Id = :z), "
          "(SELECT Zur_Vrednost FROM Zu_Rac WHERE Zur_Id = :z) FROM Su_Rac WHERE Zur_Id = :z"),
        {{s("z"), zur}}, v);
    return v;
}

// The dependent costs of one invoice of `n` items through the class against the same on its
// twin done raw, in turn over several rounds: the min and median of each side and of their
// ratio, with the statements each runs per item.
bool meriZavisne(const QSqlDatabase& db, int nasa, int sirova, int n) {
    SirovoZavisni sirovi(db);
    std::vector<double> nase, sirove, odnosi;
    long naredbi[2] = {};
    for (int k = 0; k < kKrugova; ++k) {
        // Each round another amount, so that every item changes on both sides.
        Sql::izvrsi(db, s("UPDATE Zavisni_Troskovi SET Zt_Iznos = :i WHERE Zur_Id IN (:a, :b)"),
                    {{s("i"), 1000.37 + 10 * k}, {s("a"), nasa}, {s("b"), sirova}});
        QElapsedTimer tm;
        {
            BrojacNaredbi b(db);
            tm.start();
            if (!ObracunUR::IzracunajZavisneTroskove(nasa)) return false;
            nase.push_back(sekundi(tm));
            naredbi[0] += b.broj;
        }
        {
            BrojacNaredbi b(db);
            tm.restart();
            sirovi.obracunaj(sirova);
            sirove.push_back(sekundi(tm));
            naredbi[1] += b.broj;
        }
        odnosi.push_back(nase.back() / sirove.back());
    }
    const std::vector<double> a = zbiroviZavisnih(db, nasa), b = zbiroviZavisnih(db, sirova);
    if (!isti(a, b)) {
        std::printf("  zavisni troskovi se razlikuju:");
        for (size_t k = 0; k < a.size() && k < b.size(); ++k) std::printf(" %.6f/%.6f", a[k], b[k]);
        std::printf("\n");
        return false;
    }
    std::printf(
        "  zavisni troskovi, %d stavki, %d krugova, min / medijana: obracun %.4f / %.4f s, "
        "sirovo %.4f / %.4f s, odnos %.2f / %.2f (cilj <= 3); naredbi po stavci %.2f / %.2f\n",
        n, kKrugova, *std::min_element(nase.begin(), nase.end()), medijana(nase),
        *std::min_element(sirove.begin(), sirove.end()), medijana(sirove),
        *std::min_element(odnosi.begin(), odnosi.end()), medijana(odnosi),
        double(naredbi[0]) / kKrugova / n, double(naredbi[1]) / kKrugova / n);
    return true;
}

// The raw side of the register: the rows it shows (the firm's domestic invoices posted this
// year, in its order) with the columns it shows, every value read and kept; the receipt counts
// and selling values aggregated once per table, the cheapest form for a whole year.
const char* const kSirovRegistar =
    "SELECT z.Zur_Id, z.Pl_Id, z.Fl_Id, z.Zur_Red_Br, z.Zur_Br_Dok, pl.Pl_Naziv, "
    "fl.Fl_Prezime || ' ' || fl.Fl_Ime AS Fl_Naziv, l.Zlg_Naziv, mg.Mag_Naziv, z.Zur_Datum, "
    "z.Zur_Valuta, z.Zur_Datum_Knjizenja, z.Zur_Vrednost, z.Zur_Porez, st.Prodajna_Vrednost, "
    "z.Zur_Proknjizeno, z.Zur_Proknjizeno_Fin, z.Zur_Storno, z.Zlg_Id, pr.Pri, "
    "l.Zlg_Prod_Cen, l.Zlg_Veleprodaja, pr.Pri_Knj, z.Zur_PDV, l.Zlg_Finansijski, z.Zur_Kurs "
    "FROM Zu_Rac z JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
    "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
    "LEFT JOIN Fizicka_Lica fl ON fl.Fl_Id = z.Fl_Id "
    "LEFT JOIN Magacini mg ON mg.Mag_Id = z.Mag_Id "
    "LEFT JOIN (SELECT Zur_Id, SUM(Sur_Kolicina * Sur_Prod_Cen) AS Prodajna_Vrednost FROM "
    "Su_Rac GROUP BY Zur_Id) st ON st.Zur_Id = z.Zur_Id "
    "LEFT JOIN (SELECT Zur_Id, COUNT(*) AS Pri, SUM(CASE WHEN Zup_Proknjizeno <> 0 THEN 1 "
    "ELSE 0 END) AS Pri_Knj FROM Zu_Pri GROUP BY Zur_Id) pr ON pr.Zur_Id = z.Zur_Id "
    "WHERE z.Kom_Id = :k AND z.Zur_Ino = 0 AND z.Zur_Datum_Knjizenja >= :od AND "
    "z.Zur_Datum_Knjizenja < :do ORDER BY ";

QString sirovRegistar(const QSqlDatabase& db) {
    return s(kSirovRegistar) + Dijalekt::godina(Dijalekt::motor(db), s("z.Zur_Datum")) +
           s(", z.Zur_Red_Br");
}

// The register over the year's invoices (the domestic series, every one), against the raw
// query; its class query alone beside it. Each opening starts from what the one before freed;
// the median of five.
bool meriRegistar(const QSqlDatabase& db) {
    // The planner knows the year's invoices before anything is measured.
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
        for (const char* a : {"ANALYZE Zu_Rac", "ANALYZE Su_Rac", "ANALYZE Zu_Pri"})
            Sql::izvrsi(db, s(a));
    else
        Sql::izvrsi(db, s("ANALYZE"));
    const int godina = QDate::currentDate().year();
    std::vector<double> upit, lista, sirovo;
    int redova = 0, sirovih = 0;
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer tm;
        {
            F_Ur_Lista f;
            tm.start();
            f.Ucitaj();
            lista.push_back(sekundi(tm));
            redova = f.brojRedova();
        }
        {
            clsZur z;
            UslovZur u;
            u.knjOd = QDate(godina, 1, 1).startOfDay();
            u.knjDo = QDate(godina, 12, 31).startOfDay();
            u.ino = false;
            tm.restart();
            z.NapuniListuRegistra(u);
            upit.push_back(sekundi(tm));
        }
        tm.restart();
        sirovih = sirovUpit(db, sirovRegistar(db),
                            {{s("k"), 1},
                             {s("od"), QDate(godina, 1, 1).startOfDay()},
                             {s("do"), QDate(godina + 1, 1, 1).startOfDay()}});
        sirovo.push_back(sekundi(tm));
    }
    std::printf(
        "  registar, %d racuna: %.4f s (upit klase %.4f s), sirovo %.4f s: odnos %.2f "
        "(cilj <= 2)\n",
        redova, medijana(lista), medijana(upit), medijana(sirovo),
        medijana(lista) / medijana(sirovo));
    if (redova != sirovih) std::printf("  razlicit broj redova: %d i %d\n", redova, sirovih);
    return redova == sirovih;
}

bool meri(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "ur");
    bool ok = true;
    try {
        int zlg = 0, pl = 0;
        const std::vector<int> robe = priprema(db, zlg, pl);
        if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL)
            for (const char* a :
                 {"ANALYZE Zu_Rac", "ANALYZE Su_Rac", "ANALYZE Stv_Lag", "ANALYZE Roba"})
                Sql::izvrsi(db, s(a));
        else
            Sql::izvrsi(db, s("ANALYZE"));
        std::printf("%s: ulazni racuni, %d pozicija (cilj <= 3)\n", m.ime, kPozicija);
        int od = 0;
        Sirovo sirovo(db, zlg);
        for (int n : {velicina(50, 5), velicina(500, 10), velicina(2000, 20)}) {
            if (!deo("knjizenje")) break;
            const int zur = racun(db, zlg, pl, robe, n, od);
            const double pre = ulaz(db, robe, n, od);
            const auto proveri = [&](double ocekivano, const char* sta) {
                if (std::abs(ulaz(db, robe, n, od) - pre - ocekivano) > 1e-6)
                    throw Greska(s("Bench"), QLatin1String(sta));
            };
            // Each round posts and unposts the invoice through the class, then raw, from the
            // same state: the medians of kKrugova.
            std::vector<double> k, r, rawK, rawR;
            for (int krug = 0; krug < kKrugova; ++krug) {
                QElapsedTimer tm;
                tm.start();
                int id = zur;
                if (!clsZur().Proknjizi(id)) throw Greska(s("Bench"), s("knjizenje nije uspelo"));
                k.push_back(sekundi(tm));
                proveri(5.0 * n, "knjizenje nije upisalo ulaz");
                const QString nase = stanjeRacuna(db, zur);
                tm.restart();
                if (!clsZur().Rasknjizi(id))
                    throw Greska(s("Bench"), s("rasknjizavanje nije uspelo"));
                r.push_back(sekundi(tm));
                proveri(0, "rasknjizavanje nije vratilo ulaz");
                ponisti(db, zur);
                rawK.push_back(sirovo.knjizenje(zur));
                proveri(5.0 * n, "sirovo knjizenje nije upisalo ulaz");
                if (stanjeRacuna(db, zur) != nase) {
                    std::printf("  razlicito stanje racuna: %s i %s\n", qPrintable(nase),
                                qPrintable(stanjeRacuna(db, zur)));
                    ok = false;
                }
                rawR.push_back(sirovo.rasknjizavanje(zur));
                proveri(0, "sirovo rasknjizavanje nije vratilo ulaz");
                ponisti(db, zur);
            }
            ispisi(s("knjizenje, %1 stavki:").arg(n), medijana(k), medijana(rawK));
            ispisi(s("rasknjizavanje, %1 stavki:").arg(n), medijana(r), medijana(rawR));
            od += n;
        }
        // 20,000 numbered calculations in the location (times --puta for the number alone).
        const int kalkulacija = velicina(20000, 50) * (deo("registar") ? 1 : gPutaBroja);
        if (deo("broj") || deo("registar")) {
            Transakcija t(db);
            QSqlQuery q(db);
            q.prepare(
                s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Zur_Red_Br, Zur_Datum, "
                  "Zur_Datum_Knjizenja, Zur_Proknjizeno, Zur_Rbr_Kalk) VALUES (1, ?, ?, ?, ?, "
                  "?, -1, ?)"));
            for (int i = 0; i < kalkulacija; ++i)
                izvrsi(q, {pl, zlg, i + 10, danas(), danas(), i + 1});
            t.Potvrdi();
        }
        const int kPuta = velicina(200, 5);
        QElapsedTimer tm;
        tm.start();
        if (deo("broj")) {
            if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL) analiziraj(db);
            // As the class reads it: the top number of the location's year of each numbered
            // kind, one seek each; on SQLite through its own interface.
            const Dijalekt::Motor motorBroja = Dijalekt::motor(db);
            QStringList vrste;
            for (const auto& [tabela, broj, datum, lager] :
                 {std::array<const char*, 4>{"Zu_Rac", "Zur_Rbr_Kalk", "Zur_Datum_Knjizenja",
                                             "Zlg_Id"},
                  std::array<const char*, 4>{"Zu_Pri", "Zup_Rbr_Kalk", "Zup_Datum", "Zlg_Id"},
                  std::array<const char*, 4>{"Zint_Pri", "Zip_Rbr_Kalk", "Zip_Datum", "Zlg_Id"},
                  std::array<const char*, 4>{"Zag_Pren", "Zpren_Rbr_Kalk", "Zpren_Datum",
                                             "Zlg_Id_Ponor"},
                  std::array<const char*, 4>{"Zbirna_Prenosnica", "Zp_Rbr_Kalk", "Zp_Datum",
                                             "Zlg_Id_Ponor"}})
                vrste << s("(SELECT %2 FROM %1 WHERE %4 = ? AND %3 = ? AND %2 > 0 ORDER BY %2 "
                           "DESC LIMIT 1)")
                             .arg(QLatin1String(tabela), QLatin1String(broj),
                                  Dijalekt::godina(motorBroja, QLatin1String(datum)),
                                  QLatin1String(lager));
            SirovUpis sirovBroj(db, s("SELECT ") + vrste.join(s(", ")));
            const int g = QDate::currentDate().year();
            // The calls in rounds, ours and raw in turn.
            Krugovi krugovi(kPuta, 8);
            BrojacNaredbi brojac(db);
            long naredbi[2] = {};
            int sledeci = 0, raw = 0;
            for (int i = 0; i < kPuta; ++i) {
                const long n0 = brojac.broj;
                tm.restart();
                sledeci = clsUlaznaKalkulacija().NadjiSledeciRedniBroj(zlg, g);
                const qint64 nase = tm.nsecsElapsed();
                const long n1 = brojac.broj;
                tm.restart();
                const auto r = sirovBroj.redovi({zlg, g, zlg, g, zlg, g, zlg, g, zlg, g});
                int n = 0;
                for (const QVariant& v : r.front()) n = std::max(n, v.toInt());
                raw = n + 1;
                krugovi.dodaj(0, size_t(i), nase, tm.nsecsElapsed());
                naredbi[0] += n1 - n0;
                naredbi[1] += brojac.broj - n1;
            }
            std::printf("  sledeci broj kalkulacije (%d puta, %d kalkulacija):\n", kPuta,
                        kalkulacija);
            krugovi.ispisi(1, 1);
            if (naredbi[0] + naredbi[1])
                std::printf("  naredbi po pozivu: klasa %.2f, sirovo %.2f\n",
                            double(naredbi[0]) / kPuta, double(naredbi[1]) / kPuta);
            if (sledeci != raw) {
                std::printf("  razliciti brojevi: %d i %d\n", sledeci, raw);
                ok = false;
            }
        }
        // A part that fails or raises is told, and the next one still runs.
        const auto sledeciDeo = [&](const char* ime, const std::function<bool()>& f) {
            if (deo(ime)) ok = izvrsiDeo(ime, f) && ok;
        };
        sledeciDeo("registar", [&] { return meriRegistar(db); });
        sledeciDeo("porudzbenice", [&] { return MeriPorudzbenice(db); });
        sledeciDeo("povratnice", [&] { return MeriPovratnice(db); });
        sledeciDeo("zatvaranje", [&] { return MeriZatvaranjePorudzbi(db); });
        sledeciDeo("registarpovratnica", [&] { return MeriRegistarPovratnica(db); });
        sledeciDeo("predracuni", [&] { return MeriPredracune(db); });
        sledeciDeo("knjiga", [&] { return MeriKnjiguUR(db); });
        sledeciDeo("avansi", [&] { return MeriUlazneAvanse(db); });
        sledeciDeo("knjizenjeknjige", [&] { return MeriKnjizenjeKnjigeUR(db); });
        sledeciDeo("kalkulacije", [&] { return MeriKalkulacije(db, pl); });
        sledeciDeo("prijemnice", [&] { return MeriPrijemnice(db); });
        sledeciDeo("otpad", [&] { return MeriListeOtpada(db); });
        // Dependent costs (two passes over the items) and a collective rebate (one pass).
        const int tur =
            Sql::skalar(db, s("INSERT INTO Tipovi_Ulaznih_Racuna (Tur_NAZIV, Tur_Oznaka) "
                              "VALUES ('Prevoz', 'P') RETURNING Tur_Id"))
                .toInt();
        for (int n : {gTroskova, 2 * gTroskova}) {
            if (!deo("troskovi")) break;
            const int zur = racun(db, zlg, pl, robe, n, od);
            const int blizanac = racun(db, zlg, pl, robe, n, od);
            od += n;
            for (int z : {zur, blizanac}) {
                clsZavisniTroskovi zt;
                zt.Izmeni(zt.Dodaj(z, 0, tur), 1000);
            }
            if (!meriZavisne(db, zur, blizanac, n)) ok = false;
            Sql::izvrsi(db, s("UPDATE Zu_Rac SET Zur_Vrednost = 1000 WHERE Zur_Id = :z"),
                        {{s("z"), zur}});
            tm.restart();
            ObracunUR::ZbirniRabat(zur, 150);
            const double rab = sekundi(tm);
            ispisi(s("zbirni rabat, %1 stavki:").arg(n), rab, sirovoStavke(db, zur, 1));
        }
        // The first numbering of 50,000 posted documents.
        if (deo("numerisanje")) {
            {
                Transakcija t(db);
                QSqlQuery q(db);
                q.prepare(
                    s("INSERT INTO Zu_Rac (Kom_Id, Pl_Id, Zlg_Id, Zur_Red_Br, Zur_Datum, "
                      "Zur_Datum_Knjizenja, Zur_Proknjizeno, Zur_Rbr_Kalk) VALUES (1, ?, ?, ?, ?, "
                      "?, -1, 0)"));
                for (int i = 0; i < velicina(30000, 50); ++i)
                    izvrsi(q, {pl, zlg, i + 30000, danas(), danas()});
                // A firm with any numbered document is numbered already: the parts before
                // numbered theirs.
                for (const char* a :
                     {"UPDATE Zu_Rac SET Zur_Rbr_Kalk = 0", "UPDATE Zu_Pri SET Zup_Rbr_Kalk = 0",
                      "UPDATE Zint_Pri SET Zip_Rbr_Kalk = 0",
                      "UPDATE Zag_Pren SET Zpren_Rbr_Kalk = 0",
                      "UPDATE Zbirna_Prenosnica SET Zp_Rbr_Kalk = 0"})
                    Sql::izvrsi(db, s(a));
                t.Potvrdi();
            }
            tm.restart();
            clsUlaznaKalkulacija().NapuniRbrAkoTreba();
            const double prvo = sekundi(tm);
            const int numerisanih =
                Sql::skalar(db, s("SELECT COUNT(*) FROM Zu_Rac WHERE Zur_Rbr_Kalk > 0")).toInt();
            const RecordSet ids = Sql::upit(
                db, s("SELECT Zur_Id FROM Zu_Rac WHERE Zur_Proknjizeno <> 0 ORDER BY Zur_Id"));
            tm.restart();
            {
                Transakcija t(db);
                QSqlQuery u(db);
                u.prepare(s("UPDATE Zu_Rac SET Zur_Rbr_Kalk = ? WHERE Zur_Id = ?"));
                int b = 1;
                for (RecordSet r = ids; !r.Eof(); r.MoveNext()) izvrsi(u, {b++, r.value(0)});
                t.Potvrdi();
            }
            ispisi(s("prvo numerisanje (%1 dokumenata):").arg(numerisanih), prvo, sekundi(tm));
            if (numerisanih != ids.RecordCount()) {
                std::printf("  numerisano %d od %d\n", numerisanih, ids.RecordCount());
                ok = false;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        ok = false;
    }
    zatvoriGlavnu(db);
    return ok;
}

}  // namespace
}  // namespace zorel::bench

int main(int argc, char** argv) {
    QString motor;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf(
                "bench_purchasing [--motor=SQLite|PostgreSQL] [--delovi=knjizenje,broj,registar,"
                "kalkulacije,prijemnice,troskovi,numerisanje,porudzbenice,predracuni,knjiga,"
                "knjizenjeknjige,povratnice,registarpovratnica,otpad,zatvaranje,avansi] "
                "[--troskova=N] "
                "[--puta=N]\n"
                "  --motor   one engine only (PostgreSQL when ZOREL_TEST_PG names a server)\n"
                "  --delovi  only the named parts (every part by default)\n"
                "  --troskova  items of the dependent costs' invoices: N and 2N (1000)\n");
            return 0;
        } else if (std::strncmp(argv[i], "--motor=", 8) == 0)
            motor = QString::fromLatin1(argv[i] + 8);
        else if (std::strncmp(argv[i], "--troskova=", 11) == 0)
            zorel::bench::gTroskova = std::max(10, std::atoi(argv[i] + 11));
        else if (std::strncmp(argv[i], "--puta=", 7) == 0)
            zorel::bench::gPutaBroja = std::max(1, std::atoi(argv[i] + 7));
        else if (std::strncmp(argv[i], "--delovi=", 9) == 0)
            zorel::bench::delovi() = QString::fromLatin1(argv[i] + 9).split(QLatin1Char(','));
    QStandardPaths::setTestModeEnabled(true);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zorel::RegistrujModule();
    return zorel::bench::izvrsiNaMotorima(motor, zorel::bench::meri);
}
