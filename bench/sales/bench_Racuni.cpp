// The outgoing invoice road: 1,000 lines added one by one through the line class against the
// same rows written raw (a commit per line on both sides: the reads the save needs, the line,
// its revenue group again and the invoice's totals), the two sides and on PostgreSQL the same
// writes through libpq's pipeline (one wait a line) taken in turn a line each, in rounds; the
// 1,000-line invoice posted to
// stock with every line levelled, and unposted, against the rows the posting leaves written raw
// in one transaction; then the number proposal and the register list over 50,000 invoices of
// 500,000 lines against the raw queries. Statements per line are counted on both engines, and
// the waits on PostgreSQL. SQLite in
// a temporary folder; the same on PostgreSQL when ZOREL_TEST_PG names a server.
//
//   bench_sales [--stavki=N] [--racuna=N] [--registar=N] [--motor=SQLite|PostgreSQL]
//               [--stampa=N] [--stampa-ino=N] [--puta=N] [--knjizenje-ir=N]
//               [--delovi=A,B,...]  only the named parts; every part by default: racun, lista,
//                         ugovori, registar, registar_usluga, fakturisanje, stavke, stampa,
//                         stampa_usluga, stampa_usluga_ino, avansi, robni_avansi, periferija,
//                         pisma, kassa, ponude, predracuni, registar_predracuna,
//                         registar_predracuna_devize, otpremnice, registar_otpremnica,
//                         komande_otpremnica, porudzbe, podela_farm, porudzbe_sve,
//                         registar_porudzbi, povratnice, registar_povratnica, knjiga_ir, kr1,
//                         knjizenje_ir
//               (stavke: the register's storno and discount tool; --stavke-registra: those alone;
//               stampa: "Stampa SVIH racuna" to PDF)

#include "app/Moduli.h"
#include "bench/CevovodLibpq.h"
#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "core/Sat.h"
#include "core/modStandardneFunkcije.h"
#include "data/Cevovod.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/SqliteVeza.h"
#include "data/Transakcija.h"
#include "sales/izlazne/clsSir.h"
#include "sales/izlazne/clsZir.h"

#include <QApplication>
#include <QStandardPaths>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorel::bench {
bool meriUgovore(const Motor& m);                   // bench_Ugovori.cpp
bool meriRegistar(const Motor& m);                  // bench_Registar.cpp
bool meriRegistarUsluga(const Motor& m);            // bench_RegistarUsluga.cpp
bool meriFakturisanje(const Motor& m);              // bench_Fakturisanje.cpp
bool meriStavkeRegistra(const Motor& m);            // bench_StavkeIR.cpp
bool meriStampu(const Motor& m);                    // bench_Stampa.cpp
bool meriAvanse(const Motor& m);                    // bench_Avansi.cpp
bool meriRobneAvanse(const Motor& m);               // bench_RobniAvansi.cpp
bool meriPeriferiju(const Motor& m);                // bench_Periferija.cpp
bool meriPisma(const Motor& m);                     // bench_Pisma.cpp
bool meriKassu(const Motor& m);                     // bench_Kassa.cpp
bool meriPonude(const Motor& m);                    // bench_Ponude.cpp
bool meriPredracune(const Motor& m);                // bench_Predracuni.cpp
bool meriRegistarPredracuna(const Motor& m);        // bench_RegistarPredracuna.cpp
bool meriOtpremnice(const Motor& m);                // bench_Otpremnice.cpp
bool meriRegistarOtpremnica(const Motor& m);        // bench_RegistarOtpremnica.cpp
bool meriKomandeOtpremnica(const Motor& m);         // bench_KomandeOtpremnica.cpp
bool meriPorudzbe(const Motor& m);                  // bench_Porudzbe.cpp
bool meriPodeluFarm(const Motor& m);                // bench_PodelaFarm.cpp
bool meriSvePorudzbe(const Motor& m);               // bench_PorudzbeSve.cpp
bool meriRegistarPorudzbi(const Motor& m);          // bench_RegistarPorudzbi.cpp
bool meriPovratnice(const Motor& m);                // bench_Povratnice.cpp
bool meriRegistarPovratnica(const Motor& m);        // bench_Povratnice.cpp
bool meriKnjiguIR(const Motor& m);                  // bench_KnjigaIR.cpp
bool meriKnjizenjeIR(const Motor& m);               // bench_KnjizenjeIR.cpp
extern int gKnjizenjeIR;                            // bench_KnjizenjeIR.cpp
bool meriKR1(const Motor& m);                       // bench_KR1.cpp
bool meriRegistarPredracunaDevize(const Motor& m);  // bench_RegistarPredracuna.cpp
extern int gRegistar;
extern int gProzor;
bool meriProzorRegistra(const Motor& m);  // bench_Registar.cpp
extern int gStampa;
extern int gStampaIno;  // the lines of the foreign print's invoice (--stampa-ino=N)
// The size of the invoicing runs and of the register's line tools, times this (--puta=N).
int gPuta = 1;
bool meriStampuUsluga(const Motor& m);     // bench_Stampa.cpp
bool meriStampuUslugaIno(const Motor& m);  // bench_Stampa.cpp

}  // namespace zorel::bench

using namespace zorel;
using namespace zorel::bench;

namespace {

int gStavki = velicina(1000, 20);
int gRacuna = velicina(50000, 100);
constexpr int kStavkiPoRacunu = 10;
constexpr double kKolicina = 2, kCena = 110, kNabavna = 50, kProdajna = 100;

struct OsnovaBenchRacuni {
    int lager = 0, kupac = 0;
    std::vector<int> robe;
};

// A selling-price location whose every article holds plenty at the average 50 and the selling
// price 100, and a buyer.
OsnovaBenchRacuni osnovaBenchRacuni(const QSqlDatabase& db, int artikala) {
    OsnovaBenchRacuni o;
    Transakcija t(db);
    o.lager =
        Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, "
                          "Zlg_Prod_Cen) VALUES (1, 1, 'Prodavnica', -1, -1) RETURNING Zlg_Id"))
            .toInt();
    o.kupac = Sql::skalar(db, s("INSERT INTO Pravna_Lica (Pl_Sifra, Pl_Naziv) VALUES ('K', "
                                "'Kupac') RETURNING Pl_Id"))
                  .toInt();
    {
        VisestrukiUpis r(db, s("Roba"),
                         {s("Kom_Id"), s("Tr_Id"), s("Por_Id"), s("Rob_Sifra"), s("Rob_NAZIV")});
        for (int i = 0; i < artikala; ++i)
            r.dodaj({1, 13, 4, s("%1").arg(i + 1, 6, 10, QLatin1Char('0')),
                     s("Artikal %1").arg(i + 1)});
        r.zavrsi();
    }
    RecordSet rs = Sql::upit(db, s("SELECT Rob_Id FROM Roba ORDER BY Rob_Id"));
    for (; !rs.Eof(); rs.MoveNext()) o.robe.push_back(rs.value(0).toInt());
    VisestrukiUpis p(db, s("Stv_Lag"),
                     {s("Zlg_Id"), s("Rob_Id"), s("Slg_Kol_Ul"), s("Slg_Kol_Izl"),
                      s("Slg_Pros_Cen"), s("Slg_Prod_Cen"), s("Slg_Nab_Vred_Ul"),
                      s("Slg_Nab_Vred_Izl"), s("Slg_Prod_Vred_Ul"), s("Slg_Prod_Vred_Izl")});
    for (int rob : o.robe)
        p.dodaj({o.lager, rob, 1e6, 0.0, kNabavna, kProdajna, 1e6 * kNabavna, 0.0, 1e6 * kProdajna,
                 0.0});
    p.zavrsi();
    t.Potvrdi();
    return o;
}

int noviRacun(const OsnovaBenchRacuni& o) {
    clsZir z;
    if (!z.PostaviInicijalneVrednosti(false)) return 0;
    z.lngZlgId = o.lager;
    z.lngPlId = o.kupac;
    return z.Dodaj();
}

// The i-th line through the class, as the line window saves it: the ordinal proposed, the line
// added.
void dodajStavkuKlasom(clsSir& sir, const OsnovaBenchRacuni& o, int zirId, int i) {
    sir.PostaviInicijalneVrednosti(zirId);
    sir.lngZirId = zirId;
    sir.lngRobId = o.robe[size_t(i)];
    sir.lngPorId = 4;
    sir.dblKolicina = kKolicina;
    sir.dblCena = kCena;
    if (sir.Dodaj(zirId) <= 0) throw Greska(s("Bench"), s("stavka nije dodata"));
}

// The line adds through the class, a commit each.
double dodajKlasom(const OsnovaBenchRacuni& o, int zirId) {
    QElapsedTimer tm;
    tm.start();
    clsSir sir;
    for (int i = 0; i < gStavki; ++i) dodajStavkuKlasom(sir, o, zirId, i);
    return sekundi(tm);
}

// The raw side of a line save, a commit per line: one read of what the save needs (the next
// ordinal, the invoice's flags, the rate, the goods type), the line with its tax and value, its
// group's revenue line written again from the group's lines and the invoice's totals from its
// lines. On SQLite on the library's interface.
class SirovaStavka {
  public:
    explicit SirovaStavka(const QSqlDatabase& db)
        : db_(db),
          citaj_(db, s("SELECT (SELECT COALESCE(MAX(s.Sir_Red_Br), 0) + 1 FROM Si_Rac s WHERE "
                       "s.Zir_Id = z.Zir_Id), z.Zir_Proknjizeno, z.Zir_Ima_Porez, (SELECT "
                       "p.Por_Stopa FROM Porezi p WHERE p.Por_Id = ?), (SELECT r.Tr_Id FROM Roba "
                       "r WHERE r.Rob_Id = ?) FROM Zi_Rac z WHERE z.Zir_Id = ?")),
          stavka_(db, s("INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Kolicina, "
                        "Sir_Cena, Sir_Rabat, Sir_Porez, Sir_Vrednost, Sir_Pros_Cen) VALUES (?, ?, "
                        "?, ?, ?, ?, 0, ?, ?, 0)")),
          brisi_(db, s("DELETE FROM Ir_Prihodi WHERE Zir_Id = ? AND Tr_Id = ? AND Por_Id = ?")),
          prihod_(db, s(kPrihodGrupe)),
          iznosi_(db, s(kIznosiRacuna)) {}

    void stavka(int zirId, int robId) {
        const std::vector<QVector<QVariant>> r = citaj_.redovi({4, robId, zirId});
        if (r.empty() || r[0][1].toInt() != 0) throw Greska(s("Bench"), s("racun proknjizen"));
        const int trId = r[0][4].toInt();
        const double stopa = r[0][2].toInt() != 0 ? std::round(r[0][3].toDouble()) : 0;
        const double osnovica = kKolicina * kCena, porez = stopa * osnovica / 100;
        SirovaTransakcija t(db_);
        stavka_.izvrsi({zirId, robId, 4, r[0][0], kKolicina, kCena, porez, osnovica + porez});
        brisi_.izvrsi({zirId, trId, 4});
        prihod_.izvrsi({zirId, trId, 4});
        iznosi_.izvrsi({zirId, zirId});
        t.Potvrdi();
    }

    // The group's revenue line from its lines ($1 the invoice, $2 the goods type, $3 the rate).
    static constexpr const char* kPrihodGrupe =
        "INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos, Ip_Porez, Ip_Nabavna_Vrednost) "
        "SELECT s.Zir_Id, r.Tr_Id, s.Por_Id, SUM(s.Sir_Kolicina * s.Sir_Cena * (100 - "
        "s.Sir_Rabat) / 100) * (100 + MAX(p.Por_Stopa)) / 100, SUM(s.Sir_Kolicina * s.Sir_Cena * "
        "(100 - s.Sir_Rabat) / 100) * MAX(p.Por_Stopa) / 100, SUM(s.Sir_Kolicina * "
        "s.Sir_Pros_Cen) FROM Si_Rac s JOIN Roba r ON r.Rob_Id = s.Rob_Id JOIN Porezi p ON "
        "p.Por_Id = s.Por_Id WHERE s.Zir_Id = ? AND r.Tr_Id = ? AND s.Por_Id = ? GROUP BY "
        "s.Zir_Id, r.Tr_Id, s.Por_Id";
    // The invoice's totals from its lines ($1 and $2 the invoice).
    static constexpr const char* kIznosiRacuna =
        "UPDATE Zi_Rac SET (Zir_Vrednost, Zir_Porez) = (SELECT SUM(Sir_Vrednost), SUM(Sir_Porez) "
        "FROM Si_Rac WHERE Zir_Id = ?) WHERE Zir_Id = ?";

  private:
    QSqlDatabase db_;
    SirovUpis citaj_, stavka_, brisi_, prihod_, iznosi_;
};

// PostgreSQL: the rows a line save writes (the line, its group's revenue line again, the
// invoice's totals) through libpq's pipeline on statements prepared once, in a transaction of
// their own, sent together and waited for once: the anchor of what the save's writes cost
// unwaited. The values are the client's own (the ordinal, the rate's 20 %).
class StavkaUCevovodu {
  public:
    explicit StavkaUCevovodu(const QSqlDatabase& db) : c_(Cevovod::veza(db.driver())) {
        c_.pripremi("bench_sir",
                    "INSERT INTO Si_Rac (Zir_Id, Rob_Id, Por_Id, Sir_Red_Br, Sir_Kolicina, "
                    "Sir_Cena, Sir_Rabat, Sir_Porez, Sir_Vrednost, Sir_Pros_Cen) VALUES ($1, $2, "
                    "4, $3, $4, $5, 0, $6, $7, 0)");
        c_.pripremi("bench_ipb",
                    "DELETE FROM Ir_Prihodi WHERE Zir_Id = $1 AND Tr_Id = $2 AND Por_Id = $3");
        c_.pripremi("bench_ip", CevovodLibpq::dolari(SirovaStavka::kPrihodGrupe).constData());
        c_.pripremi("bench_zi", CevovodLibpq::dolari(SirovaStavka::kIznosiRacuna).constData());
    }

    void stavka(int zirId, int robId, int redBr) {
        const double osnovica = kKolicina * kCena, porez = osnovica * 20 / 100;
        const QByteArray z = QByteArray::number(zirId), tr = QByteArray::number(13),
                         por = QByteArray::number(4);
        c_.pocni();
        c_.posalji(nullptr, {}, "BEGIN");
        c_.posalji(
            "bench_sir",
            {z, QByteArray::number(robId), QByteArray::number(redBr),
             QByteArray::number(kKolicina, 'g', 17), QByteArray::number(kCena, 'g', 17),
             QByteArray::number(porez, 'g', 17), QByteArray::number(osnovica + porez, 'g', 17)});
        c_.posalji("bench_ipb", {z, tr, por});
        c_.posalji("bench_ip", {z, tr, por});
        c_.posalji("bench_zi", {z, z});
        c_.posalji(nullptr, {}, "COMMIT");
        c_.cekaj();
    }

  private:
    CevovodLibpq c_;
};

// What a side left on its invoice: lines, the totals and the revenue.
std::vector<double> stanjeRacuna(const QSqlDatabase& db, int zirId) {
    std::vector<double> r;
    sirovUpit(db,
              s("SELECT (SELECT COUNT(*) FROM Si_Rac WHERE Zir_Id = z.Zir_Id), z.Zir_Vrednost, "
                "z.Zir_Porez, (SELECT SUM(Ip_Iznos) FROM Ir_Prihodi WHERE Zir_Id = z.Zir_Id) "
                "FROM Zi_Rac z WHERE z.Zir_Id = :z"),
              {{s("z"), zirId}}, r);
    return r;
}

struct DodavanjeStavki {
    // Per side (the class, raw, the pipeline): seconds, statements and waits in all.
    double sekundi[3] = {};
    long naredbi[3] = {}, cekanja[3] = {};
    // Per round and side: nanoseconds.
    std::vector<std::array<long long, 3>> krugovi;
    bool cevovod = false;
};

// The lines of three invoices added in turn, a line each: the class's, raw, and on PostgreSQL
// through the pipeline.
DodavanjeStavki dodajUKrug(const QSqlDatabase& db, const OsnovaBenchRacuni& o, int nasa, int sirova,
                           int cevovodna) {
    DodavanjeStavki d;
    const int kKrugova = velicina(8, 1);
    d.krugovi.assign(kKrugova, {0, 0, 0});
    BrojacNaredbi brojac(db);
    SirovaStavka sirovo(db);
    std::optional<StavkaUCevovodu> cevovod;
    if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL) cevovod.emplace(db);
    d.cevovod = cevovod.has_value();
    clsSir sir;
    QElapsedTimer tm;
    for (int i = 0; i < gStavki; ++i) {
        auto& k = d.krugovi[size_t(std::min(kKrugova - 1, i * kKrugova / gStavki))];
        const auto strana = [&](int j, const std::function<void()>& f) {
            brojac.dopuni();
            const long n = brojac.broj, c = brojac.cekanja;
            tm.start();
            f();
            const qint64 ns = tm.nsecsElapsed();
            brojac.dopuni();
            k[size_t(j)] += ns;
            d.sekundi[j] += double(ns) / 1e9;
            d.naredbi[j] += brojac.broj - n;
            d.cekanja[j] += brojac.cekanja - c;
        };
        strana(0, [&] { dodajStavkuKlasom(sir, o, nasa, i); });
        strana(1, [&] { sirovo.stavka(sirova, o.robe[size_t(i)]); });
        if (cevovod) strana(2, [&] { cevovod->stavka(cevovodna, o.robe[size_t(i)], i + 1); });
        // A running server's autovacuum would have analysed the growing tables by then.
        if (cevovod && i + 1 >= 64 && ((i + 1) & i) == 0) analiziraj(db);
    }
    return d;
}

void ispisiDodavanje(const DodavanjeStavki& d) {
    const double n = gStavki, poKrugu = n / double(d.krugovi.size());
    const auto mm = [](const std::vector<double>& v) {
        return std::pair(*std::min_element(v.begin(), v.end()), medijana(v));
    };
    std::vector<double> us[3], premaSirovom, premaCevovodu;
    for (const auto& k : d.krugovi) {
        for (int j = 0; j < 3; ++j) us[j].push_back(double(k[size_t(j)]) / poKrugu / 1e3);
        premaSirovom.push_back(double(k[0]) / double(std::max(1LL, k[1])));
        premaCevovodu.push_back(double(k[0]) / double(std::max(1LL, k[2])));
    }
    const auto [n0, m0] = mm(us[0]);
    const auto [n1, m1] = mm(us[1]);
    const auto [o1, p1] = mm(premaSirovom);
    std::printf(
        "  dodavanje stavki jedna po jedna:  %8.3f s, sirovo %8.3f s; %zu krugova, min / "
        "medijana: nasa %.1f / %.1f, sirovo %.1f / %.1f us/stavci, odnos %.2f / %.2f; naredbi "
        "po stavci %.1f / %.1f",
        d.sekundi[0], d.sekundi[1], d.krugovi.size(), n0, m0, n1, m1, o1, p1,
        double(d.naredbi[0]) / n, double(d.naredbi[1]) / n);
    if (d.cevovod)
        std::printf(", cekanja po stavci %.1f / %.1f", double(d.cekanja[0]) / n,
                    double(d.cekanja[1]) / n);
    std::printf("\n");
    if (!d.cevovod) return;
    const auto [n2, m2] = mm(us[2]);
    const auto [o2, p2] = mm(premaCevovodu);
    std::printf(
        "  u cevovodu (libpq), jedno cekanje po stavci: %8.3f s; min / medijana %.1f / %.1f "
        "us/stavci; odnos nasa / cevovod %.2f / %.2f (cilj <= 3), naredbi po stavci %.1f, "
        "cekanja %.1f\n",
        d.sekundi[2], n2, m2, o2, p2, double(d.naredbi[2]) / n, double(d.cekanja[2]) / n);
}

// The rows posting the invoice leaves, raw in one transaction: the levelling and its lines,
// each position levelled and issued, the line's average, two journal rows, the header's
// totals and flag, the revenue line again.
double knjiziSirovo(const QSqlDatabase& db, const OsnovaBenchRacuni& o, int zirId) {
    const auto m = Dijalekt::motor(db);
    QElapsedTimer tm;
    tm.start();
    Transakcija t(db);
    const int zniv =
        Sql::skalar(db,
                    s("INSERT INTO Zag_Niv (Kom_Id, Zlg_Id, Zniv_Red_Br, Zniv_Br_Dok, "
                      "Zniv_Datum, Zniv_Dok_Osnov, Zniv_Ident, Zniv_Proknjizeno_Rob) VALUES "
                      "(1, :l, 1, '0001/26', :d, 'IR', :z, -1) RETURNING Zniv_Id"),
                    {{s("l"), o.lager}, {s("d"), Sat::danas().startOfDay()}, {s("z"), zirId}})
            .toInt();
    QSqlQuery n(db), p(db), sr(db);
    n.prepare(
        s("INSERT INTO Stv_Niv (Zniv_Id, Rob_Id, Sniv_Red_Br, Sniv_Kolicina, "
          "Sniv_Stara_Cena, Sniv_Nova_Cena, Sniv_Nab_Cena) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    p.prepare(
        s("UPDATE Stv_Lag SET Slg_Kol_Izl = Slg_Kol_Izl + ?, Slg_Nab_Vred_Izl = "
          "Slg_Nab_Vred_Izl + ?, Slg_Prod_Vred_Ul = Slg_Prod_Vred_Ul + ?, "
          "Slg_Prod_Vred_Izl = Slg_Prod_Vred_Izl + ? WHERE Zlg_Id = ? AND Rob_Id = ?"));
    sr.prepare(s("UPDATE Si_Rac SET Sir_Pros_Cen = ? WHERE Zir_Id = ? AND Sir_Red_Br = ?"));
    for (int i = 0; i < gStavki; ++i) {
        const QVariant nv[] = {zniv,  o.robe[size_t(i)], i + 1, kKolicina, kProdajna,
                               kCena, kNabavna};
        for (int k = 0; k < 7; ++k) n.bindValue(k, nv[k]);
        const QVariant pv[] = {
            kKolicina, kKolicina * kNabavna, kKolicina * (kCena - kProdajna), kKolicina * kCena,
            o.lager,   o.robe[size_t(i)]};
        for (int k = 0; k < 6; ++k) p.bindValue(k, pv[k]);
        sr.bindValue(0, kNabavna);
        sr.bindValue(1, zirId);
        sr.bindValue(2, i + 1);
        if (!n.exec() || !p.exec() || !sr.exec()) throw Greska(s("Bench"), s("sirovo knjizenje"));
    }
    const QVariant dan = Dijalekt::zaVezivanje(m, Sat::danas().startOfDay());
    int broj = 900000;
    for (const auto& [kod, id] : {std::pair{"NIV", zniv}, std::pair{"IR", zirId}})
        Sql::izvrsi(db,
                    s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                      "Dnev_Ident, Dnev_Knj) SELECT 1, Dok_Id, :b, :d, :k, :i, -1 FROM Dokument "
                      "WHERE Dok_Oznaka = :k"),
                    {{s("b"), ++broj}, {s("d"), dan}, {s("k"), QLatin1String(kod)}, {s("i"), id}});
    Sql::izvrsi(db,
                s("UPDATE Zi_Rac SET Zir_Vrednost = :v, Zir_Porez = :p, Zir_Proknjizeno = -1 "
                  "WHERE Zir_Id = :z"),
                {{s("v"), gStavki * kKolicina * kCena * 1.2},
                 {s("p"), gStavki * kKolicina * kCena * 0.2},
                 {s("z"), zirId}});
    Sql::izvrsi(db, s("DELETE FROM Ir_Prihodi WHERE Zir_Id = :z"), {{s("z"), zirId}});
    Sql::izvrsi(db,
                s("INSERT INTO Ir_Prihodi (Zir_Id, Tr_Id, Por_Id, Ip_Iznos) VALUES (:z, 13, 4, "
                  ":v)"),
                {{s("z"), zirId}, {s("v"), gStavki * kKolicina * kCena * 1.2}});
    t.Potvrdi();
    return sekundi(tm);
}

bool meriStavkeIKnjizenje(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "racun");
    BrojacPoruka poruke;
    brojiNaredbe(db);
    const OsnovaBenchRacuni o = osnovaBenchRacuni(db, gStavki);
    const int zir = noviRacun(o);
    const int sirov = noviRacun(o);
    const int cevovodni = noviRacun(o);
    const DodavanjeStavki dodavanje = dodajUKrug(db, o, zir, sirov, cevovodni);
    const std::vector<double> nase = stanjeRacuna(db, zir), sirove = stanjeRacuna(db, sirov);
    const bool cevovodIsti = !dodavanje.cevovod || isti(nase, stanjeRacuna(db, cevovodni));
    if (!isti(nase, sirove) || !cevovodIsti) {
        std::fprintf(stderr, "%s: stavke: racun %.0f stavki, %.2f; sirovo %.0f, %.2f%s\n", m.ime,
                     nase[0], nase[1], sirove[0], sirove[1],
                     cevovodIsti ? "" : "; cevovod drukciji");
        return false;
    }
    gNaredbi = 0;
    QElapsedTimer tm;
    tm.start();
    if (!clsZir().Proknjizi(zir)) {
        std::fprintf(stderr, "%s: racun nije proknjizen\n", m.ime);
        return false;
    }
    const double knjizenje = sekundi(tm);
    const long naredbiKnjizenja = gNaredbi;
    const int nivelisano = Sql::skalar(db, s("SELECT COUNT(*) FROM Stv_Niv")).toInt();
    tm.restart();
    if (!clsZir().Rasknjizi(zir)) {
        std::fprintf(stderr, "%s: racun nije rasknjizen\n", m.ime);
        return false;
    }
    const double rasknjizavanje = sekundi(tm);
    // The raw posting on an invoice of its own with the same lines.
    Sql::izvrsi(db, s("DELETE FROM Si_Rac WHERE Zir_Id = :z"), {{s("z"), sirov}});
    dodajKlasom(o, sirov);
    const double sirovoKnjizenje = knjiziSirovo(db, o, sirov);
    zatvoriGlavnu(db);

    const double n = gStavki;
    std::printf("%s: racun od %d stavki, nivelisano %d\n", m.ime, gStavki, nivelisano);
    ispisiDodavanje(dodavanje);
    std::printf(
        "  knjizenje sa nivelacijom:        %8.3f s (%6.1f us/stavci), sirovo %8.3f s: "
        "odnos %.2f (cilj <= 3)",
        knjizenje, knjizenje / n * 1e6, sirovoKnjizenje, knjizenje / sirovoKnjizenje);
    if (naredbiKnjizenja) std::printf(", %.1f naredbi/stavci", naredbiKnjizenja / n);
    std::printf(
        "\n  rasknjizavanje:                  %8.3f s (%6.1f us/stavci): odnos prema "
        "sirovom knjizenju %.2f (cilj <= 3)\n",
        rasknjizavanje, rasknjizavanje / n * 1e6, rasknjizavanje / sirovoKnjizenje);
    return true;
}

// 50,000 invoices of the firm over this year, 10 lines each, written raw.
void mnogoRacuna(const QSqlDatabase& db, const OsnovaBenchRacuni& o) {
    Transakcija t(db);
    const int godina = Sat::danas().year();
    {
        VisestrukiUpis z(db, s("Zi_Rac"),
                         {s("Kom_Id"), s("Zlg_Id"), s("Pl_Id"), s("Zir_Red_Br"), s("Zir_Br_Dok"),
                          s("Zir_Datum"), s("Zir_Ino"), s("Zir_Vrednost")});
        for (int i = 0; i < gRacuna; ++i)
            z.dodaj({1, o.lager, o.kupac, i + 1,
                     s("%1/%2")
                         .arg(i + 1, 5, 10, QLatin1Char('0'))
                         .arg(godina % 100, 2, 10, QLatin1Char('0')),
                     QDateTime(QDate(godina, 1, 1).addDays(i * 360 / gRacuna), QTime(0, 0)), 0,
                     1000.0});
        z.zavrsi();
    }
    const int prvi = Sql::skalar(db, s("SELECT MIN(Zir_Id) FROM Zi_Rac")).toInt();
    VisestrukiUpis l(
        db, s("Si_Rac"),
        {s("Zir_Id"), s("Rob_Id"), s("Por_Id"), s("Sir_Red_Br"), s("Sir_Kolicina"), s("Sir_Cena"),
         s("Sir_Rabat"), s("Sir_Porez"), s("Sir_Vrednost"), s("Sir_Pros_Cen")});
    for (int i = 0; i < gRacuna; ++i)
        for (int k = 0; k < kStavkiPoRacunu; ++k)
            l.dodaj({prvi + i, o.robe[size_t((i * 7 + k) % int(o.robe.size()))], 4, k + 1, 1.0,
                     100.0, 0.0, 20.0, 120.0, 50.0});
    l.zavrsi();
    t.Potvrdi();
}

bool meriListu(const Motor& m) {
    QSqlDatabase db = otvoriGlavnu(m, "lista");
    const OsnovaBenchRacuni o = osnovaBenchRacuni(db, 1000);
    mnogoRacuna(db, o);
    if (m.ime == std::string_view("PostgreSQL"))
        for (const char* t : {"ANALYZE Zi_Rac", "ANALYZE Si_Rac"}) Sql::izvrsi(db, s(t));
    // The number proposal: the class against the two raw reads it makes, as it makes them: the
    // year as the index on the firm, series and year holds it, and the code's leading number
    // read from that index's top.
    const auto motor = Dijalekt::motor(db);
    const QString godina = Dijalekt::godina(motor, s("Zir_Datum"));
    const QString vodeci = Dijalekt::ddl(motor, s("@VODECI_BROJ(Zir_Br_Dok)@"));
    const QString serija =
        s(" FROM Zi_Rac WHERE Zir_Ino = :i AND Kom_Id = :k AND ") + godina + s(" = :g");
    std::vector<double> nasa, sirova;
    for (int k = 0; k < 5; ++k) {
        QElapsedTimer tm;
        tm.start();
        clsZir z;
        z.PostaviInicijalneVrednosti(false);
        nasa.push_back(sekundi(tm));
        tm.restart();
        const QString sufiks = modStandardneFunkcije::SufiksGodine();
        const Sql::Vezivanja v{{s("k"), 1}, {s("i"), 0}, {s("g"), Sat::danas().year()}};
        double redBr = 0, broj = 0;
        sirovUpit(db, s("SELECT MAX(Zir_Red_Br)") + serija, v, 0, &redBr);
        // The largest leading number of the codes with the year's suffix (a text maximum would
        // put 9/26 above 10/26).
        sirovUpit(db,
                  s("SELECT ") + vodeci + serija + s(" AND Zir_Br_Dok ") +
                      Dijalekt::likeBezVelicine(motor) +
                      s(" :suf ESCAPE '\\' AND LENGTH(Zir_Br_Dok) > :n AND ") + vodeci +
                      s(" IS NOT NULL ORDER BY ") + vodeci + s(" DESC LIMIT 1"),
                  v + Sql::Vezivanja{{s("suf"), s("%") + Dijalekt::escapeLike(sufiks)},
                                     {s("n"), int(sufiks.size())}},
                  0, &broj);
        sirova.push_back(sekundi(tm));
        if (z.lngRedBr != int(redBr) + 1 ||
            z.strBrdok != QString::number(qlonglong(broj) + 1)
                                  .rightJustified(8 - sufiks.size(), QLatin1Char('0')) +
                              sufiks) {
            std::fprintf(stderr, "%s: predlog %d %s, sirovo %.0f %.0f\n", m.ime, z.lngRedBr,
                         qPrintable(z.strBrdok), redBr + 1, broj + 1);
            return false;
        }
    }
    std::printf(
        "%s: %d racuna, %d stavki\n  predlog broja: %.2f ms, sirovo %.2f ms: odnos %.2f "
        "(cilj <= 2)\n",
        m.ime, gRacuna, gRacuna * kStavkiPoRacunu, medijana(nasa) * 1e3, medijana(sirova) * 1e3,
        medijana(nasa) / medijana(sirova));
    // The register list: the class against the same query on a bare loop that reads every value.
    nasa.clear();
    sirova.clear();
    int redova = 0;
    clsZir z;
    z.NapuniListu();  // warm-up
    const QString upit =
        s("SELECT z.*, pl.Pl_Naziv, pl.Pl_PIB, pl.Pl_Adresa, st.Nabavna_Vrednost, st.RuC, "
          "l.Zlg_Naziv "
          "FROM Zi_Rac z JOIN Zag_Lag l ON l.Zlg_Id = z.Zlg_Id "
          "LEFT JOIN Pravna_Lica pl ON pl.Pl_Id = z.Pl_Id "
          "LEFT JOIN (SELECT Zir_Id, SUM(Sir_Kolicina * Sir_Pros_Cen) AS Nabavna_Vrednost, "
          "SUM(Sir_Kolicina * (Sir_Cena * (100 - Sir_Rabat) / 100 - Sir_Pros_Cen)) AS RuC "
          "FROM Si_Rac GROUP BY Zir_Id) st ON st.Zir_Id = z.Zir_Id WHERE z.Kom_Id = :k "
          "ORDER BY z.Zir_Datum, z.Zir_Red_Br");
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer tm;
        tm.start();
        z.NapuniListu();
        nasa.push_back(sekundi(tm));
        redova = z.rsLista.RecordCount();
        tm.restart();
        sirovUpit(db, upit, {{s("k"), 1}});
        sirova.push_back(sekundi(tm));
    }
    std::printf("  lista racuna (%d redova): %.3f s, sirovo %.3f s: odnos %.2f (cilj <= 2)\n",
                redova, medijana(nasa), medijana(sirova), medijana(nasa) / medijana(sirova));
    zatvoriGlavnu(db);
    return redova == gRacuna;
}

}  // namespace

int main(int argc, char** argv) {
    QString motor;
    QStringList delovi;  // every part by default
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--stavke-registra") == 0) delovi = {QStringLiteral("stavke")};
        if (std::strncmp(argv[i], "--stavki=", 9) == 0)
            gStavki = std::max(10, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--racuna=", 9) == 0)
            gRacuna = std::max(10, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--registar=", 11) == 0)
            gRegistar = std::max(10, std::atoi(argv[i] + 11));
        else if (std::strncmp(argv[i], "--prozor=", 9) == 0)
            gProzor = std::max(10, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--puta=", 7) == 0)
            gPuta = std::max(1, std::atoi(argv[i] + 7));
        else if (std::strncmp(argv[i], "--stampa=", 9) == 0)
            gStampa = std::max(200, std::atoi(argv[i] + 9));
        else if (std::strncmp(argv[i], "--stampa-ino=", 13) == 0)
            gStampaIno = std::max(10, std::atoi(argv[i] + 13));
        else if (std::strncmp(argv[i], "--knjizenje-ir=", 15) == 0)
            gKnjizenjeIR = std::max(10, std::atoi(argv[i] + 15));
        else if (std::strncmp(argv[i], "--motor=", 8) == 0)
            motor = QString::fromLatin1(argv[i] + 8);
        else if (std::strncmp(argv[i], "--delovi=", 9) == 0)
            delovi = QString::fromLatin1(argv[i] + 9).split(QLatin1Char(','));
    }
    QStandardPaths::setTestModeEnabled(true);
    // The invoicing runs ask through dialogs that the benchmark answers unseen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegistrujModule();
    return izvrsiNaMotorima(motor, [&](const Motor& m) {
        return izvrsiDelove(m, delovi,
                            {
                                {"racun", meriStavkeIKnjizenje},
                                {"lista", meriListu},
                                {"ugovori", meriUgovore},
                                {"registar", meriRegistar},
                                {"registar_prozor", meriProzorRegistra},
                                {"registar_usluga", meriRegistarUsluga},
                                {"fakturisanje", meriFakturisanje},
                                {"stavke", meriStavkeRegistra},
                                {"stampa", meriStampu},
                                {"stampa_usluga", meriStampuUsluga},
                                {"stampa_usluga_ino", meriStampuUslugaIno},
                                {"avansi", meriAvanse},
                                {"robni_avansi", meriRobneAvanse},
                                {"periferija", meriPeriferiju},
                                {"pisma", meriPisma},
                                {"kassa", meriKassu},
                                {"ponude", meriPonude},
                                {"predracuni", meriPredracune},
                                {"registar_predracuna", meriRegistarPredracuna},
                                {"registar_predracuna_devize", meriRegistarPredracunaDevize},
                                {"otpremnice", meriOtpremnice},
                                {"registar_otpremnica", meriRegistarOtpremnica},
                                {"komande_otpremnica", meriKomandeOtpremnica},
                                {"porudzbe", meriPorudzbe},
                                {"podela_farm", meriPodeluFarm},
                                {"porudzbe_sve", meriSvePorudzbe},
                                {"registar_porudzbi", meriRegistarPorudzbi},
                                {"povratnice", meriPovratnice},
                                {"registar_povratnica", meriRegistarPovratnica},
                                {"knjiga_ir", meriKnjiguIR},
                                {"kr1", meriKR1},
                                {"knjizenje_ir", meriKnjizenjeIR},
                            });
    });
}
