// Short work orders on generated data. Posting: 1,000 orders of 10 material lines over the same
// stock positions, posted through the class, each order in its own transaction and then all in
// one, against what the posting reads and writes (the header and lines read, the positions
// issued and received, line prices, the header's cost and flag, the journal row) done raw on
// the engine's own interface in the same transactions, the two sides timed in turn order by
// order (goal: within 3 times). Listing: one month's
// orders out of a catering year of 100,000, through the class with the period in the query,
// against the same query run raw (goal: within 2 times). Where-used: the bills in which a
// material takes part, over a year of posted orders that make 200,000 stock-card rows, against
// one raw aggregate of the product's receipts on the card (goal: within 2 times). SQLite in a
// temporary file; the same on PostgreSQL when ZOREL_TEST_PG names a server.
//
//   bench_production [--naloga=N] [--godina=N] [--kartica=N] [--motor=SQLite|PostgreSQL]
//                    [--delovi=knjizenje,lista,kartica]

#include "app/Moduli.h"
#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "core/Zaokruzi.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "masterdata/klasifikacija/clsTipRobe.h"
#include "production/nalozi/clsRadniNalogKratki.h"
#include "production/sastavnice/Sastavnice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

using namespace zorel;
using namespace zorel::bench;

namespace {

int gNaloga = velicina(1000, 10);
int gGodina = velicina(100000, 100);
int gKartica = velicina(200000, 200);
QStringList gDelovi;  // the parts to run; every part when empty
constexpr int kStavki = 10;

struct Maticni {
    int zlg = 0, proizvod = 0;
    std::vector<int> materijali, pozicije;
};

int ceo(const QSqlDatabase& db, const QString& sql, const Sql::Vezivanja& v = {}) {
    return Sql::skalar(db, sql, v).toInt();
}

// A location, a product and ten materials with ample stock at known averages.
Maticni maticni(const QSqlDatabase& db) {
    Transakcija t(db);
    Maticni m;
    m.zlg = ceo(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) VALUES "
                      "(1, 1, 'Proizvodnja', -1) RETURNING Zlg_Id"));
    const auto roba = [&](const QString& sifra) {
        return ceo(db,
                   s("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV) VALUES (1, 13, :s, "
                     ":s) RETURNING Rob_Id"),
                   {{s("s"), sifra}});
    };
    m.proizvod = roba(s("P"));
    for (int i = 0; i < kStavki; ++i) {
        m.materijali.push_back(roba(s("M%1").arg(i)));
        const double cena = 10 + i;
        m.pozicije.push_back(
            ceo(db,
                s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
                  "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
                  "Slg_Prod_Vred_Izl) VALUES (:z, :r, 1000000, 0, :c, 0, :v, 0, 0, 0) "
                  "RETURNING Slg_Id"),
                {{s("z"), m.zlg},
                 {s("r"), m.materijali.back()},
                 {s("c"), cena},
                 {s("v"), cena * 1000000}}));
    }
    t.Potvrdi();
    return m;
}

QDateTime dan(int i, int od) {
    return QDateTime(QDate(QDate::currentDate().year(), 1, 1).addDays(i * 364 / od), QTime(0, 0));
}

// The orders with `stavki` lines each, not posted, written raw.
std::vector<int> nalozi(const QSqlDatabase& db, const Maticni& m, int n, int stavki) {
    Transakcija t(db);
    std::vector<int> v;
    QSqlQuery z(db), st(db);
    z.prepare(
        s("INSERT INTO Zag_Nal (Kom_Id, Znl_Vrsta, Zlg_Id, Rob_Id, Znl_Red_Br, Znl_Br_Dok, "
          "Znl_Datum, Znl_Kolicina, Znl_Cena, Znl_Prod_Cena) VALUES (1, 1, ?, ?, ?, ?, ?, "
          "2, 0, 0) RETURNING Znl_Id"));
    st.prepare(
        s("INSERT INTO Stv_Nal (Znl_Id, Snl_Red_Br, Zlg_Id, Rob_Id, Snl_Kolicina, "
          "Snl_Cena) VALUES (?, ?, ?, ?, 1.5, 0)"));
    const auto motor = Dijalekt::motor(db);
    for (int i = 0; i < n; ++i) {
        const QVariant vz[] = {m.zlg, m.proizvod, i + 1, s("%1/26").arg(i + 1),
                               Dijalekt::zaVezivanje(motor, dan(i, n))};
        for (int k = 0; k < 5; ++k) z.bindValue(k, vz[k]);
        if (!z.exec() || !z.next()) throw Greska(s("Bench"), s("INSERT naloga nije uspeo"));
        v.push_back(z.value(0).toInt());
        z.finish();
        for (int k = 0; k < stavki; ++k) {
            const QVariant vs[] = {v.back(), k + 1, m.zlg, m.materijali[size_t(k)]};
            for (int j = 0; j < 4; ++j) st.bindValue(j, vs[j]);
            if (!st.exec()) throw Greska(s("Bench"), s("INSERT stavke nije uspeo"));
        }
    }
    t.Potvrdi();
    return v;
}

// `nase` and `sirovo` timed in turn over five rounds: the min and median of each side's
// seconds and of their ratio.
struct Naizmenicno {
    double nasMin = 0, nasMed = 0, sirovMin = 0, sirovMed = 0, odnosMin = 0, odnosMed = 0;
};
Naizmenicno naizmenicno(const std::function<void()>& nase, const std::function<void()>& sirovo) {
    const int kKrugova = velicina(5, 1);
    std::vector<double> n, r, o;
    QElapsedTimer tm;
    for (int k = 0; k < kKrugova; ++k) {
        tm.start();
        nase();
        n.push_back(sekundi(tm));
        tm.restart();
        sirovo();
        r.push_back(sekundi(tm));
        o.push_back(n.back() / r.back());
    }
    const auto min = [](const std::vector<double>& v) {
        return *std::min_element(v.begin(), v.end());
    };
    return {min(n), medijana(n), min(r), medijana(r), min(o), medijana(o)};
}

void ispisiNaizmenicno(const char* motor, const QString& sta, const char* nase, const char* sirovo,
                       const Naizmenicno& m) {
    std::printf(
        "%s: %s, 5 krugova, min / medijana: %s %.4f / %.4f s, %s %.4f / %.4f s, odnos %.2f / "
        "%.2f (cilj <= 2)\n",
        motor, qPrintable(sta), nase, m.nasMin, m.nasMed, sirovo, m.sirovMin, m.sirovMed,
        m.odnosMin, m.odnosMed);
}

// What a posting does, raw, on the engine's own interface (SQLite's C API): per order its
// header read with the product's type and the location's selling-price flag (the posted flag and
// quantity checked), its lines read with their positions, articles' types and locations' flags
// in one statement; per line a service passed over and a goods line refused without a position
// or when it would leave less than nothing, the position's issue written at its average (its
// selling value too in a location that keeps selling prices) and the line's prices; the
// product's position read and received into (made at the first receipt, a service refused,
// levelled where selling prices are kept), the header's cost price, selling price and flag; the
// journal checked as the posting checks it (no unposted row of the year, no row of the order)
// and its row written under the year's next number.
class SirovoRN {
  public:
    SirovoRN(const QSqlDatabase& db, bool poNalogu)
        : db_(db),
          zag_(db, s("SELECT z.Zlg_Id, z.Rob_Id, z.Znl_Kolicina, z.Znl_Red_Br, z.Znl_Datum, "
                     "z.Znl_Cena, z.Znl_Prod_Cena, z.Znl_Proknjizeno_Rob, t.Tr_Naziv, t.Tr_Oznaka, "
                     "g.Zlg_Prod_Cen FROM Zag_Nal z LEFT JOIN Roba r ON r.Rob_Id = z.Rob_Id LEFT "
                     "JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id LEFT JOIN Zag_Lag g ON g.Zlg_Id = "
                     "z.Zlg_Id WHERE z.Znl_Id = ?")),
          st_(db, s("SELECT n.Snl_Id, n.Snl_Kolicina, l.Slg_Id, l.Slg_Kol_Izl, l.Slg_Pros_Cen, "
                    "l.Slg_Nab_Vred_Izl, l.Slg_Prod_Cen, l.Slg_Kol_Ul, l.Slg_Prod_Vred_Izl, "
                    "t.Tr_Naziv, t.Tr_Oznaka, g.Zlg_Prod_Cen FROM Stv_Nal n LEFT JOIN Roba r ON "
                    "r.Rob_Id = n.Rob_Id LEFT JOIN Tipovi_Roba t ON t.Tr_Id = r.Tr_Id LEFT JOIN "
                    "Zag_Lag g ON g.Zlg_Id = n.Zlg_Id LEFT JOIN Stv_Lag l ON l.Zlg_Id = n.Zlg_Id "
                    "AND l.Rob_Id = n.Rob_Id WHERE n.Znl_Id = ? ORDER BY n.Snl_Red_Br")),
          poz_(db, s("SELECT Slg_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, "
                     "Slg_Prod_Cen, Slg_Prod_Vred_Ul FROM Stv_Lag WHERE Zlg_Id = ? AND Rob_Id = "
                     "?")),
          izl_(db, s("UPDATE Stv_Lag SET Slg_Kol_Izl = ?, Slg_Nab_Vred_Izl = ?, "
                     "Slg_Prod_Vred_Izl = ? WHERE Slg_Id = ?")),
          cen_(db, s("UPDATE Stv_Nal SET Snl_Cena = ?, Snl_Prod_Cena = ? WHERE Snl_Id = ?")),
          hdr_(db, s("UPDATE Zag_Nal SET Znl_Cena = ?, Znl_Prod_Cena = ?, Znl_Proknjizeno_Rob = "
                     "-1 WHERE Znl_Id = ?")),
          ul_(db, s("UPDATE Stv_Lag SET Slg_Kol_Ul = ?, Slg_Nab_Vred_Ul = ?, Slg_Pros_Cen = ?, "
                    "Slg_Prod_Cen = ?, Slg_Prod_Vred_Ul = ? WHERE Slg_Id = ?")),
          nova_(db, s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                      "Slg_Pros_Cen, Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, "
                      "Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl) VALUES (?, ?, ?, 0, ?, ?, ?, 0, ?, "
                      "0)")),
          rb_(db, s("SELECT (SELECT Dnev_Red_Br FROM Dnevnik WHERE Kom_Id = 1 AND ") +
                      Dijalekt::godina(Dijalekt::motor(db), s("Dnev_Datum")) +
                      s(" = ? ORDER BY Dnev_Red_Br DESC LIMIT 1), (SELECT COUNT(Dnev_Id) FROM "
                        "Dnevnik WHERE ") +
                      (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL
                           ? s("Kom_Id = 1 AND Dnev_Knj = 0 AND (Dnev_Knj, Dnev_Datum) >= (0, ?) "
                               "AND (Dnev_Knj, Dnev_Datum) < (0, ?)")
                           : s("Kom_Id = 1 AND Dnev_Knj = 0 AND Dnev_Datum >= ? AND Dnev_Datum "
                               "< ?")) +
                      s("), (SELECT COUNT(*) FROM Dnevnik WHERE Kom_Id = 1 AND Dok_Id = ? AND "
                        "Dnev_Ident = ?)")),
          dn_(db, s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                    "Dnev_Ident, Dnev_Opis, Dnev_Knj, Dnev_Knj_Fin, Kor_Id, Dnev_Datum_Sys, "
                    "Dnev_Vreme_Sys) VALUES (1, ?, ?, ?, 'RN', ?, ?, -1, 0, 1, ?, ?)")),
          dokId_(ceo(db, s("SELECT Dok_Id FROM Dokument WHERE Dok_Oznaka = 'RN'"))),
          sad_(Dijalekt::zaVezivanje(Dijalekt::motor(db), QDateTime::currentDateTime())),
          poNalogu_(poNalogu) {
        if (!poNalogu_) sve_.emplace(db_);
    }

    void nalog(int znlId) {
        std::optional<SirovaTransakcija> t;
        if (poNalogu_) t.emplace(db_);
        const auto z = zag_.redovi({znlId});
        if (z.empty() || z[0][7].toInt() != 0 || z[0][2].toDouble() == 0)
            throw Greska(s("Bench"), s("Nalog se ne knjizi"));
        // The journal as the posting checks it first: the year's last number, no unposted row
        // of the year and no row of this order.
        const QDateTime datum = z[0][4].toDateTime();
        const int godina = datum.date().year();
        const auto dn = rb_.redovi({godina, dan(godina), dan(godina + 1), dokId_, znlId});
        if (dn.empty() || dn[0][1].toInt() != 0 || dn[0][2].toInt() != 0)
            throw Greska(s("Bench"), s("Dnevnik ne dozvoljava knjizenje"));
        const QVariant zlg = z[0][0], rob = z[0][1];
        const double kolicina = z[0][2].toDouble();
        const auto usluga = [](const QVariant& naziv, const QVariant& oznaka) {
            return clsTipRobe::JeUsluga(naziv.toString(), oznaka.toString());
        };
        double materijal = 0;
        for (const QVector<QVariant>& l : st_.redovi({znlId})) {
            if (usluga(l[9], l[10])) {
                cen_.izvrsi({0.0, 0.0, l[0]});
                continue;
            }
            if (l[2].isNull()) throw Greska(s("Bench"), s("Nema pozicije"));
            const double kol = l[1].toDouble(), cena = l[4].toDouble();
            const double izlaz = l[3].toDouble() + kol;
            if (ZaokruziNaParno(l[7].toDouble() - izlaz, 4) < 0)
                throw Greska(s("Bench"), s("Koli~ina ode u minus"));
            const double prodIzl =
                l[8].toDouble() + (l[11].toInt() != 0 ? kol * l[6].toDouble() : 0.0);
            izl_.izvrsi({izlaz, l[5].toDouble() + kol * cena, prodIzl, l[2]});
            cen_.izvrsi({cena, l[6], l[0]});
            materijal += kol * cena;
        }
        if (usluga(z[0][8], z[0][9])) throw Greska(s("Bench"), s("Usluge ne idu na lager"));
        const bool prodajne = z[0][10].toInt() != 0;
        const auto p = poz_.redovi({zlg, rob});
        const double prodPoz = p.empty() ? 0 : p[0][5].toDouble();
        double cena = z[0][5].toDouble(), prodCena = z[0][6].toDouble();
        if (cena == 0 || prodPoz > 0) {
            cena = materijal / kolicina;
            if (prodPoz > 0) prodCena = prodPoz;
        }
        hdr_.izvrsi({cena, prodCena, znlId});
        if (p.empty()) {
            nova_.izvrsi({zlg, rob, kolicina, cena, prodCena, kolicina * cena,
                          prodajne ? kolicina * prodCena : 0.0});
        } else {
            const double kolUl = p[0][1].toDouble() + kolicina,
                         nabUl = p[0][3].toDouble() + kolicina * cena;
            const double stanje = kolUl - p[0][2].toDouble();
            if (stanje < 0) throw Greska(s("Bench"), s("Koli~ina u minusu"));
            // Levelled at the receipt where selling prices are kept.
            double prodPozicije = prodPoz, prodUl = p[0][6].toDouble();
            if (prodajne) {
                const double pre = ZaokruziNaParno(p[0][1].toDouble() - p[0][2].toDouble(), 4);
                if (pre == 0 || prodPozicije == 0) prodPozicije = prodCena;
                prodUl += kolicina * prodCena;
            }
            ul_.izvrsi({kolUl, nabUl, stanje != 0 ? (nabUl - p[0][4].toDouble()) / stanje : cena,
                        prodPozicije, prodUl, p[0][0]});
        }
        dn_.izvrsi({dokId_, dn[0][0].toInt() + 1, z[0][4], znlId,
                    s("Radni nalog br. %1").arg(z[0][3].toInt()), sad_, sad_});
        if (t) t->Potvrdi();
    }

    void zavrsi() {
        if (sve_) sve_->Potvrdi();
        sve_.reset();
    }

  private:
    // The first moment of a year, as a date is bound.
    QVariant dan(int godina) const {
        return Dijalekt::zaVezivanje(Dijalekt::motor(db_), QDateTime(QDate(godina, 1, 1), QTime()));
    }
    QSqlDatabase db_;
    SirovUpis zag_, st_, poz_, izl_, cen_, hdr_, ul_, nova_, rb_, dn_;
    int dokId_;
    QVariant sad_;
    bool poNalogu_;
    std::optional<SirovaTransakcija> sve_;
};

// What the postings left: prices of headers and lines, the stock positions, journal rows and
// posted orders.
std::vector<double> zbiroviNaloga(const QSqlDatabase& db) {
    std::vector<double> v;
    sirovUpit(db,
              s("SELECT (SELECT SUM(Znl_Cena) FROM Zag_Nal), (SELECT SUM(Znl_Prod_Cena) FROM "
                "Zag_Nal), (SELECT SUM(Snl_Cena) FROM Stv_Nal), (SELECT COUNT(*) FROM Zag_Nal "
                "WHERE Znl_Proknjizeno_Rob <> 0), COUNT(*), SUM(Slg_Kol_Ul), SUM(Slg_Kol_Izl), "
                "SUM(Slg_Nab_Vred_Ul), SUM(Slg_Nab_Vred_Izl), (SELECT COUNT(*) FROM Dnevnik WHERE "
                "Dnev_Knj <> 0) FROM Stv_Lag"),
              {}, v);
    return v;
}

// Each pass (each order its own transaction, as the registers post; all in one) on fresh
// databases of ours and raw: the orders posted in turn, ours and raw timed one after the other
// for each order, in rounds.
bool knjizenje(const Motor& mb) {
    const char* motor = mb.ime;
    Krugovi krugovi{size_t(gNaloga)};
    long naredbi[2][2] = {};
    double ukupno[2][2] = {};
    for (int prolaz = 0; prolaz < 2; ++prolaz) {
        modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza),
                        mb.novaBaza(prolaz == 0 ? "nalozi" : "nalozi_jedna"));
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        const Maticni m = maticni(modBaza::cnBaza());
        const std::vector<int> ids = nalozi(modBaza::cnBaza(), m, gNaloga, kStavki);
        QSqlDatabase db = modBaza::otvori(
            s("bench_sirovo"), mb.novaBaza(prolaz == 0 ? "nalozi_sirovo" : "nalozi_sirovo_jedna"));
        const Maticni ms = maticni(db);
        if (nalozi(db, ms, gNaloga, kStavki) != ids || ms.pozicije != m.pozicije) {
            std::fprintf(stderr, "%s: sirova baza se razlikuje\n", motor);
            return false;
        }
        {
            SirovoRN sirovi(db, prolaz == 0);
            BrojacNaredbi nasih(modBaza::cnBaza()), sirovih(db);
            std::optional<Transakcija> t;
            if (prolaz == 1) t.emplace();
            clsRadniNalogKratki rn;
            QElapsedTimer tm;
            tm.start();
            for (size_t i = 0; i < ids.size(); ++i) {
                int id = ids[i];
                const qint64 a = tm.nsecsElapsed();
                if (!rn.Proknjizi(id)) {
                    std::fprintf(stderr, "%s: nalog %d nije proknjizen\n", motor, id);
                    return false;
                }
                const qint64 b = tm.nsecsElapsed();
                sirovi.nalog(ids[i]);
                const qint64 c = tm.nsecsElapsed();
                krugovi.dodaj(prolaz, i, b - a, c - b);
                ukupno[prolaz][0] += double(b - a) / 1e9;
                ukupno[prolaz][1] += double(c - b) / 1e9;
                osveziStatistiku(i + 1, modBaza::cnBaza(), db);
            }
            const qint64 a = tm.nsecsElapsed();
            if (t) t->Potvrdi();
            const qint64 b = tm.nsecsElapsed();
            sirovi.zavrsi();
            ukupno[prolaz][0] += double(b - a) / 1e9;
            ukupno[prolaz][1] += double(tm.nsecsElapsed() - b) / 1e9;
            naredbi[prolaz][0] = nasih.broj;
            naredbi[prolaz][1] = sirovih.broj;
        }
        const std::vector<double> nasi = zbiroviNaloga(modBaza::cnBaza()),
                                  sirovi = zbiroviNaloga(db);
        db = QSqlDatabase();
        modBaza::zatvori(s("bench_sirovo"));
        modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
        if (!isti(nasi, sirovi)) {
            std::fprintf(stderr, "%s: zbirovi knjizenja i sirovog upisa se razlikuju\n", motor);
            for (size_t k = 0; k < nasi.size() && k < sirovi.size(); ++k)
                std::fprintf(stderr, "  %zu: %.6f / %.6f\n", k, nasi[k], sirovi[k]);
            return false;
        }
    }
    std::printf(
        "%s: %d naloga x %d stavki (zbirovi isti), knjizenje / sirov upis: dokument po "
        "transakciji %.3f / %.3f s (%.2f), jedna transakcija %.3f / %.3f s (%.2f); cilj <= 3\n",
        motor, gNaloga, kStavki, ukupno[0][0], ukupno[0][1], ukupno[0][0] / ukupno[0][1],
        ukupno[1][0], ukupno[1][1], ukupno[1][0] / ukupno[1][1]);
    krugovi.ispisi(kStavki);
    ispisiNaredbe(naredbi, double(gNaloga) * kStavki);
    return true;
}

bool lista(const Motor& mb) {
    const char* motor = mb.ime;
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), mb.novaBaza("godina"));
    sesija().lngKomId = 1;
    const Maticni m = maticni(modBaza::cnBaza());
    nalozi(modBaza::cnBaza(), m, gGodina, 0);
    const int g = QDate::currentDate().year();
    const QDateTime od(QDate(g, 6, 1), QTime(0, 0)), do_(QDate(g, 6, 30), QTime(0, 0));
    clsRadniNalogKratki rn;
    int redova = 0;
    const Naizmenicno mer = naizmenicno(
        [&] { rn.Izlistaj(od, do_); },
        [&] {
            redova = sirovUpit(
                modBaza::cnBaza(),
                s("SELECT n.Znl_Id, n.Zlg_Id, n.Rob_Id, n.Znl_Red_Br, n.Znl_Br_Dok, l.Zlg_Naziv, "
                  "r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_NAZIV, n.Znl_Datum, n.Znl_Kolicina, "
                  "n.Znl_Cena, n.Znl_Proknjizeno_Rob, n.Znl_Proknjizeno_Fin, n.Znl_Storno, "
                  "n.Znl_Prod_Cena, n.Znl_Napomena, n.Zim_Id FROM Zag_Nal n LEFT JOIN Zag_Lag l ON "
                  "l.Zlg_Id = n.Zlg_Id LEFT JOIN Roba r ON r.Rob_Id = n.Rob_Id WHERE n.Kom_Id = 1 "
                  "AND "
                  "n.Znl_Vrsta = 1 AND n.Znl_Datum >= :Od AND n.Znl_Datum <= :Do ORDER BY "
                  "n.Znl_Datum, n.Znl_Red_Br, n.Znl_Id"),
                {{s("Od"), od}, {s("Do"), do_}});
        });
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    if (redova != rn.rsZlista.RecordCount()) {
        std::fprintf(stderr, "%s: lista %d, sirov upit %d redova\n", motor,
                     rn.rsZlista.RecordCount(), redova);
        return false;
    }
    ispisiNaizmenicno(motor, s("mesec od %1 naloga (%2 redova)").arg(gGodina).arg(redova), "lista",
                      "sirov upit", mer);
    return true;
}

// A year of posted orders of one product, each a receipt and nine issues on the card, and the
// product's bill with the first material.
bool gdeUcestvuje(const Motor& mb) {
    const char* motor = mb.ime;
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), mb.novaBaza("kartica"));
    sesija().lngKomId = 1;
    QSqlDatabase db = modBaza::cnBaza();
    const Maticni m = maticni(db);
    constexpr int stavki = 9;
    nalozi(db, m, gKartica / (stavki + 1), stavki);
    {
        Transakcija t(db);
        Sql::izvrsi(db, s("UPDATE Zag_Nal SET Znl_Proknjizeno_Rob = -1, Znl_Cena = 1"));
        Sql::izvrsi(db, s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, "
                          "Dnev_Dok, Dnev_Ident, Dnev_Opis, Dnev_Knj, Dnev_Knj_Fin) SELECT 1, 9, "
                          "Znl_Red_Br, Znl_Datum, 'RN', Znl_Id, 'RN', -1, 0 FROM Zag_Nal"));
        const int zs = ceo(db,
                           s("INSERT INTO Zag_Sast (Kom_Id, Rob_Id, Zs_Red_Br, Zs_Kolicina) "
                             "VALUES (1, :p, 1, 2) RETURNING Zs_Id"),
                           {{s("p"), m.proizvod}});
        Sql::izvrsi(db,
                    s("INSERT INTO Stv_Sast (Zs_Id, Rob_Id, Ss_Red_Br, Ss_Kolicina, "
                      "Ss_Skart_Procenat) VALUES (:z, :m, 1, 3, 10)"),
                    {{s("z"), zs}, {s("m"), m.materijali[0]}});
        t.Potvrdi();
    }
    const int redovaKartice = ceo(db, s("SELECT COUNT(*) FROM Q_Kartica"));
    const int g = QDate::currentDate().year();
    const QDate od(g, 1, 1), do_(g, 12, 31);
    RecordSet rs;
    double primljeno = 0;
    const Naizmenicno mer = naizmenicno(
        [&] {
            rs = production::sastavnice::gdeUcestvuje(db, 1, m.materijali[0], od, do_, 0, true);
        },
        [&] {
            primljeno =
                Sql::skalar(db,
                            s("SELECT SUM(k.Kol_Ul) FROM Q_Kartica k JOIN Zag_Lag g ON g.Zlg_Id = "
                              "k.Zlg_Id WHERE k.Rob_Id = :p AND k.Datum >= :od AND k.Datum < :do"),
                            {{s("p"), m.proizvod},
                             {s("od"), QDateTime(od, QTime(0, 0))},
                             {s("do"), QDateTime(do_.addDays(1), QTime(0, 0))}})
                    .toDouble();
        });
    const double vrednost = rs.RecordCount() == 1 ? rs.value(s("Vrednost")).toDouble() : -1;
    db = QSqlDatabase();
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    const double ocekivano = primljeno * 3 * 1.1 / 2;
    if (std::abs(vrednost - ocekivano) > 1e-6 * std::max(1.0, ocekivano)) {
        std::fprintf(stderr, "%s: gde ucestvuje %.4f, ocekivano %.4f\n", motor, vrednost,
                     ocekivano);
        return false;
    }
    ispisiNaizmenicno(motor, s("gde ucestvuje materijal, %1 redova kartice").arg(redovaKartice),
                      "izvestaj", "sirov zbir", mer);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QString motor;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--naloga=", 9) == 0)
            gNaloga = std::max(10, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--godina=", 9) == 0)
            gGodina = std::max(100, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--kartica=", 10) == 0)
            gKartica = std::max(100, std::atoi(argv[i] + 10));
        else if (std::strncmp(argv[i], "--motor=", 8) == 0)
            motor = QString::fromLatin1(argv[i] + 8);
        else if (std::strncmp(argv[i], "--delovi=", 9) == 0)
            gDelovi = QString::fromLatin1(argv[i] + 9).split(QLatin1Char(','));
    }
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    RegistrujModule();
    return izvrsiNaMotorima(motor, [](const Motor& m) {
        const auto deo = [](const char* ime) {
            return gDelovi.isEmpty() || gDelovi.contains(QLatin1String(ime));
        };
        return (!deo("knjizenje") || knjizenje(m)) && (!deo("lista") || lista(m)) &&
               (!deo("kartica") || gdeUcestvuje(m));
    });
}
