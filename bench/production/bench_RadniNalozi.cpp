// Short work orders on generated data. Posting: 1,000 orders of 10 material lines over the same
// stock positions, posted through the class in one transaction, against the rows the posting
// leaves (line prices, positions, the header's cost and flag, the journal row) written raw
// with prepared statements in one transaction (goal: within 3 times). Listing: one month's
// orders out of a catering year of 100,000, through the class with the period in the query,
// against the same query run raw (goal: within 2 times). Where-used: the bills in which a
// material takes part, over a year of posted orders that make 200,000 stock-card rows, against
// one raw aggregate of the product's receipts on the card (goal: within 2 times). SQLite in a
// temporary file; the same on PostgreSQL when ZOREL_TEST_PG names a server.
//
//   bench_production [--naloga=N] [--godina=N] [--kartica=N] [--motor=SQLite|PostgreSQL]

#include "app/Moduli.h"
#include "bench/ledger/Priprema.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "production/nalozi/clsRadniNalogKratki.h"
#include "production/sastavnice/Sastavnice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

using namespace zorel;
using namespace zorel::bench;

namespace {

int gNaloga = 1000;
int gGodina = 100000;
int gKartica = 200000;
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

// What a posting does, raw: per order its header and lines read; per line the position read,
// its issue written at the average and the line's price; the product's position, the header's
// cost and flag and the journal row.
double sirovo(const QSqlDatabase& db, const Maticni& m, const std::vector<int>& ids) {
    const auto motor = Dijalekt::motor(db);
    QElapsedTimer tm;
    tm.start();
    Transakcija t(db);
    QSqlQuery zc(db), sc(db), pc(db), poz(db), st(db), zag(db), pro(db), dn(db);
    for (QSqlQuery* q : {&zc, &sc, &pc}) q->setForwardOnly(true);
    zc.prepare(s("SELECT Zlg_Id, Rob_Id, Znl_Kolicina, Znl_Red_Br FROM Zag_Nal WHERE Znl_Id = ?"));
    sc.prepare(
        s("SELECT Snl_Id, Zlg_Id, Rob_Id, Snl_Kolicina FROM Stv_Nal WHERE Znl_Id = ? ORDER BY "
          "Snl_Red_Br"));
    pc.prepare(
        s("SELECT Slg_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, Slg_Nab_Vred_Ul, "
          "Slg_Nab_Vred_Izl FROM Stv_Lag WHERE Zlg_Id = ? AND Rob_Id = ?"));
    poz.prepare(s("UPDATE Stv_Lag SET Slg_Kol_Izl = ?, Slg_Nab_Vred_Izl = ? WHERE Slg_Id = ?"));
    st.prepare(s("UPDATE Stv_Nal SET Snl_Cena = ?, Snl_Prod_Cena = 0 WHERE Snl_Id = ?"));
    zag.prepare(s("UPDATE Zag_Nal SET Znl_Cena = ?, Znl_Proknjizeno_Rob = -1 WHERE Znl_Id = ?"));
    pro.prepare(
        s("UPDATE Stv_Lag SET Slg_Kol_Ul = ?, Slg_Nab_Vred_Ul = ?, Slg_Pros_Cen = ? "
          "WHERE Slg_Id = ?"));
    dn.prepare(
        s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
          "Dnev_Ident, Dnev_Opis, Dnev_Knj, Dnev_Knj_Fin) VALUES (1, 9, ?, ?, 'RN', ?, ?, "
          "-1, 0)"));
    ceo(db,
        s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
          "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
          "Slg_Prod_Vred_Izl) VALUES (:z, :r, 0, 0, 0, 0, 0, 0, 0, 0) RETURNING Slg_Id"),
        {{s("z"), m.zlg}, {s("r"), m.proizvod}});
    const auto izvrsi = [](QSqlQuery& q, std::initializer_list<QVariant> v) {
        int k = 0;
        for (const QVariant& x : v) q.bindValue(k++, x);
        if (!q.exec()) throw Greska(s("Bench"), q.lastError().text());
    };
    const auto red = [](QSqlQuery& q) {
        if (!q.next()) throw Greska(s("Bench"), s("Red nije procitan"));
    };
    for (size_t i = 0; i < ids.size(); ++i) {
        izvrsi(zc, {ids[i]});
        red(zc);
        const QVariant zlg = zc.value(0), rob = zc.value(1);
        const double kolicina = zc.value(2).toDouble();
        const int redBr = zc.value(3).toInt();
        zc.finish();
        struct Linija {
            QVariant snl, zlg, rob;
            double kol;
        };
        std::vector<Linija> linije;
        izvrsi(sc, {ids[i]});
        while (sc.next())
            linije.push_back({sc.value(0), sc.value(1), sc.value(2), sc.value(3).toDouble()});
        sc.finish();
        double materijal = 0;
        for (const Linija& l : linije) {
            izvrsi(pc, {l.zlg, l.rob});
            red(pc);
            const QVariant slg = pc.value(0);
            const double izl = pc.value(2).toDouble(), cena = pc.value(3).toDouble(),
                         nabIzl = pc.value(5).toDouble();
            pc.finish();
            izvrsi(poz, {izl + l.kol, nabIzl + l.kol * cena, slg});
            izvrsi(st, {cena, l.snl});
            materijal += l.kol * cena;
        }
        izvrsi(zag, {materijal / kolicina, ids[i]});
        izvrsi(pc, {zlg, rob});
        red(pc);
        const QVariant slg = pc.value(0);
        const double kolUl = pc.value(1).toDouble() + kolicina,
                     nabUl = pc.value(4).toDouble() + materijal;
        pc.finish();
        izvrsi(pro, {kolUl, nabUl, nabUl / kolUl, slg});
        izvrsi(dn, {redBr, Dijalekt::zaVezivanje(motor, dan(int(i), int(ids.size()))), ids[i],
                    s("RN. br. %1").arg(redBr)});
    }
    t.Potvrdi();
    return double(tm.nsecsElapsed()) / 1e9;
}

bool knjizenje(const Motor& mb) {
    const char* motor = mb.ime;
    modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza), mb.novaBaza("nalozi"));
    sesija().lngKomId = 1;
    sesija().lngKorId = 1;
    Maticni m = maticni(modBaza::cnBaza());
    std::vector<int> ids = nalozi(modBaza::cnBaza(), m, gNaloga, kStavki);
    QElapsedTimer tm;
    tm.start();
    {
        Transakcija t;
        clsRadniNalogKratki rn;
        for (int id : ids)
            if (!rn.Proknjizi(id)) {
                std::fprintf(stderr, "%s: nalog %d nije proknjizen\n", motor, id);
                return false;
            }
        t.Potvrdi();
    }
    const double nase = sekundi(tm);
    const double cena =
        Sql::skalar(modBaza::cnBaza(), s("SELECT SUM(Znl_Cena) FROM Zag_Nal")).toDouble();
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));

    QSqlDatabase db = modBaza::otvori(s("bench_sirovo"), mb.novaBaza("nalozi_sirovo"));
    m = maticni(db);
    ids = nalozi(db, m, gNaloga, kStavki);
    const double raw = sirovo(db, m, ids);
    const double cenaRaw = Sql::skalar(db, s("SELECT SUM(Znl_Cena) FROM Zag_Nal")).toDouble();
    db = QSqlDatabase();
    modBaza::zatvori(s("bench_sirovo"));
    if (std::abs(cena - cenaRaw) > 1e-6 * std::max(1.0, cena)) {
        std::fprintf(stderr, "%s: cene se ne slazu: %.4f / %.4f\n", motor, cena, cenaRaw);
        return false;
    }
    std::printf(
        "%s: %d naloga x %d stavki u jednoj transakciji: knjizenje %.3f s, sirov upis "
        "%.3f s, odnos %.2f (cilj <= 3)\n",
        motor, gNaloga, kStavki, nase, raw, nase / raw);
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
    QElapsedTimer tm;
    tm.start();
    rn.Izlistaj(od, do_);
    const double nase = sekundi(tm);
    tm.restart();
    const int redova = sirovUpit(
        modBaza::cnBaza(),
        s("SELECT n.Znl_Id, n.Zlg_Id, n.Rob_Id, n.Znl_Red_Br, n.Znl_Br_Dok, l.Zlg_Naziv, "
          "r.Rob_Sifra, r.Rob_Stara_Sifra, r.Rob_NAZIV, n.Znl_Datum, n.Znl_Kolicina, n.Znl_Cena, "
          "n.Znl_Proknjizeno_Rob, n.Znl_Proknjizeno_Fin, n.Znl_Storno, n.Znl_Prod_Cena, "
          "n.Znl_Napomena, n.Zim_Id FROM Zag_Nal n LEFT JOIN Zag_Lag l ON l.Zlg_Id = n.Zlg_Id "
          "LEFT JOIN Roba r ON r.Rob_Id = n.Rob_Id WHERE n.Kom_Id = 1 AND n.Znl_Vrsta = 1 AND "
          "n.Znl_Datum >= :Od AND n.Znl_Datum <= :Do ORDER BY n.Znl_Datum, n.Znl_Red_Br, "
          "n.Znl_Id"),
        {{s("Od"), od}, {s("Do"), do_}});
    const double raw = sekundi(tm);
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    if (redova != rn.rsZlista.RecordCount()) {
        std::fprintf(stderr, "%s: lista %d, sirov upit %d redova\n", motor,
                     rn.rsZlista.RecordCount(), redova);
        return false;
    }
    std::printf(
        "%s: mesec od %d naloga (%d redova): lista %.4f s, sirov upit %.4f s, odnos "
        "%.2f (cilj <= 2)\n",
        motor, gGodina, redova, nase, raw, nase / raw);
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
    QElapsedTimer tm;
    tm.start();
    RecordSet rs = production::sastavnice::gdeUcestvuje(db, 1, m.materijali[0], od, do_, 0, true);
    const double nase = sekundi(tm);
    tm.restart();
    const double primljeno =
        Sql::skalar(db,
                    s("SELECT SUM(k.Kol_Ul) FROM Q_Kartica k JOIN Zag_Lag g ON g.Zlg_Id = "
                      "k.Zlg_Id WHERE k.Rob_Id = :p AND k.Datum >= :od AND k.Datum < :do"),
                    {{s("p"), m.proizvod},
                     {s("od"), QDateTime(od, QTime(0, 0))},
                     {s("do"), QDateTime(do_.addDays(1), QTime(0, 0))}})
            .toDouble();
    const double raw = sekundi(tm);
    const double vrednost = rs.RecordCount() == 1 ? rs.value(s("Vrednost")).toDouble() : -1;
    db = QSqlDatabase();
    modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    const double ocekivano = primljeno * 3 * 1.1 / 2;
    if (std::abs(vrednost - ocekivano) > 1e-6 * std::max(1.0, ocekivano)) {
        std::fprintf(stderr, "%s: gde ucestvuje %.4f, ocekivano %.4f\n", motor, vrednost,
                     ocekivano);
        return false;
    }
    std::printf(
        "%s: gde ucestvuje materijal, %d redova kartice: izvestaj %.4f s, sirov zbir %.4f s, "
        "odnos %.2f (cilj <= 2)\n",
        motor, redovaKartice, nase, raw, nase / raw);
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
    }
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    RegistrujModule();
    return izvrsiNaMotorima(
        motor, [](const Motor& m) { return knjizenje(m) && lista(m) && gdeUcestvuje(m); });
}
