// The stock posting road on a year of documents: 10,000 documents of 10 lines (receipts and
// issues over 5,000 articles in 20 locations) posted through the common posting frame, each in
// its own transaction as the program posts them and, to show what the commits cost, all in
// one; the same positions and journal rows written raw with prepared statements, with the same
// commits (one per document, and all in one), in turn with ours a document each, checked to add
// up to the same totals; the ratios
// of the two; then the last 1,000 documents unposted in journal order (the timer holds nothing
// else), against the posting of all documents and of those same ones. SQLite in a temporary file;
// the same on PostgreSQL when ZOREL_TEST_PG names a server. Then the journal screen
// (bench/stock/bench_Dnevnik.cpp), the positions as of a period from the card
// (bench/stock/bench_Kartica.cpp), the stock choosers (bench/stock/bench_Izbor.cpp) and the
// transfer notes (bench/stock/bench_Prenosnice.cpp) on both engines.
//
//   bench_stock [--dokumenata=N] [--samo-knjizenje | --samo-izbor | --samo-dnevnik |
//                --samo-kartica | --samo-rekonstrukcija | --samo-prenosnice | --samo-interne |
//                --samo-zbirne |
//                --samo-pocetno | --samo-registar-trebovanja |
//                --samo-manjak | --samo-registar-manjka]
//               [--motor=SQLite|PostgreSQL]

#include "app/Moduli.h"
#include "bench/CevovodLibpq.h"
#include "bench/Merenja.h"
#include "bench/ledger/Priprema.h"
#include "bench/stock/Dnevnik.h"
#include "bench/stock/InterneOtpremnice.h"
#include "bench/stock/Izbor.h"
#include "bench/stock/KalkulacijaPrenosnice.h"
#include "bench/stock/Kartica.h"
#include "bench/stock/Korekcije.h"
#include "bench/stock/Nivelacije.h"
#include "bench/stock/PocetnoStanje.h"
#include "bench/stock/Popis.h"
#include "bench/stock/Prenosnice.h"
#include "bench/stock/Trebovanja.h"
#include "bench/stock/Zalihe.h"
#include "core/KonekcioniString.h"
#include "core/modBaza.h"
#include "data/Cevovod.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Transakcija.h"
#include "stock/dnevnik/Knjizenje.h"
#include "stock/pozicije/PozicijeZaKnjizenje.h"
#include "stock/pozicije/clsSLG.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <vector>
#include "data/Tekst.h"

using namespace zorel;

namespace {

int gDokumenata = bench::velicina(10000, 20);
constexpr int kStavkiBenchKnjizenje = 10;
const int kArtikalaBenchKnjizenje = bench::velicina(5000, 200);
constexpr int kLageraBenchKnjizenje = 20;

struct Stavka {
    int rob;
    double kolicina;
    double cena;
};
struct Dok {
    bool izlaz;
    int zlg;
    QDateTime datum;
    std::vector<Stavka> stavke;
};

// Locations and articles of firm 1; their ids in order.
void maticni(const QSqlDatabase& db, std::vector<int>& lageri, std::vector<int>& robe) {
    Transakcija t(db);
    for (int i = 0; i < kLageraBenchKnjizenje; ++i)
        lageri.push_back(
            Sql::skalar(
                db,
                s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan, Zlg_Prod_Cen) "
                  "VALUES (1, :r, :n, -1, :p) RETURNING Zlg_Id"),
                {{s("r"), i + 1},
                 {s("n"), s("Lager %1").arg(i + 1)},
                 {s("p"), i % 4 == 0 ? -1 : 0}})
                .toInt());
    QSqlQuery q(db);
    q.prepare(
        s("INSERT INTO Roba (Kom_Id, Tr_Id, Rob_Sifra, Rob_NAZIV, Rob_Aktivna) VALUES (1, 13, :s, "
          ":n, -1) "
          "RETURNING Rob_Id"));
    for (int i = 0; i < kArtikalaBenchKnjizenje; ++i) {
        q.bindValue(0, s("%1").arg(i + 1, 5, 10, QLatin1Char('0')));
        q.bindValue(1, s("Artikal %1").arg(i + 1));
        if (!q.exec() || !q.next()) throw Greska(s("Bench"), s("INSERT robe nije uspeo"));
        robe.push_back(q.value(0).toInt());
        q.finish();
    }
    t.Potvrdi();
}

// Receipts first; then two issues in three documents, each line within what the location holds.
std::vector<Dok> dokumenti(const std::vector<int>& lageri, const std::vector<int>& robe) {
    std::mt19937 g(20261216u);
    std::map<std::pair<int, int>, double> stanje;
    std::vector<Dok> r;
    const int godina = QDate::currentDate().year();
    for (int i = 0; i < gDokumenata; ++i) {
        Dok d;
        d.zlg = lageri[size_t(i % kLageraBenchKnjizenje)];
        d.datum = QDateTime(QDate(godina, 1, 1).addDays(i * 364 / gDokumenata), QTime(0, 0));
        d.izlaz = i >= gDokumenata / 5 && i % 3 != 0;
        if (d.izlaz) {
            std::vector<int> ima;
            for (int k = 0; k < 200 && int(ima.size()) < kStavkiBenchKnjizenje; ++k) {
                const int rob = robe[g() % robe.size()];
                if (stanje[{d.zlg, rob}] >= 1 &&
                    std::find(ima.begin(), ima.end(), rob) == ima.end())
                    ima.push_back(rob);
            }
            if (int(ima.size()) < kStavkiBenchKnjizenje)
                d.izlaz = false;
            else
                for (int rob : ima) {
                    double& st = stanje[{d.zlg, rob}];
                    const double q = std::min(st, double(1 + g() % 3));
                    st -= q;
                    d.stavke.push_back({rob, q, 0});
                }
        }
        if (!d.izlaz) {
            while (int(d.stavke.size()) < kStavkiBenchKnjizenje) {
                const int rob = robe[g() % robe.size()];
                bool ima = false;
                for (const Stavka& st : d.stavke) ima = ima || st.rob == rob;
                if (ima) continue;
                const double q = double(5 + g() % 20);
                stanje[{d.zlg, rob}] += q;
                d.stavke.push_back({rob, q, 10.0 + double(g() % 9000) / 100.0});
            }
        }
        r.push_back(std::move(d));
    }
    return r;
}

// Each document's header, in the table of its kind (receipts, dispatches) with the id the
// posting is given: the posting sets its posted flag.
void zaglavljaBenchKnjizenje(const QSqlDatabase& db, const std::vector<Dok>& docs) {
    Transakcija t(db);
    {
        bench::VisestrukiUpis pri(db, s("Zu_Pri"), {s("Zup_Id"), s("Kom_Id"), s("Zlg_Id")});
        bench::VisestrukiUpis otp(db, s("Zi_Otp"), {s("Zo_Id"), s("Kom_Id"), s("Zlg_Id")});
        for (size_t i = 0; i < docs.size(); ++i)
            (docs[i].izlaz ? otp : pri).dodaj({int(i + 1), 1, docs[i].zlg});
        pri.zavrsi();
        otp.zavrsi();
    }
    Dijalekt::uskladiIdentitet(db, s("Zu_Pri"), s("Zup_Id"));
    Dijalekt::uskladiIdentitet(db, s("Zi_Otp"), s("Zo_Id"));
    t.Potvrdi();
}

// The document's articles, read at once as a document's postings read them.
QList<int> robe(const Dok& d) {
    QList<int> r;
    for (const Stavka& st : d.stavke) r << st.rob;
    return r;
}

// The document's header; its positions' read goes ahead, as a document's posting sends it.
Knjizenje::Dokument zaglavlje(const Dok& d, int i) {
    return {.kod = d.izlaz ? s("OTP") : s("PRI"),
            .id = i + 1,
            .redBr = i + 1,
            .datum = d.datum,
            .unapred = [&d] { const PozicijeZaKnjizenje citanje(d.zlg, robe(d)); }};
}

// Posts a document; the issue lines' prices (the average they left at) go to `cene`, as the
// document's lines keep them for the unposting.
bool proknjizi(const Dok& d, int i, std::vector<double>& cene) {
    cene.assign(d.stavke.size(), 0.0);
    return Knjizenje::ProknjiziUOkviru(zaglavlje(d, i), [&] {
        const PozicijeZaKnjizenje citanje(d.zlg, robe(d));
        clsSLG slg;
        for (size_t k = 0; k < d.stavke.size(); ++k) {
            const Stavka& st = d.stavke[k];
            const int r = d.izlaz ? slg.ProknjiziIzlaz(d.zlg, 0, st.rob, st.kolicina, 0, 0, 0)
                                  : slg.ProknjiziUlaz(d.zlg, 0, st.rob, st.kolicina, st.cena,
                                                      st.cena * 1.2, 0, false, false, 0);
            if (r < 0) return false;
            if (d.izlaz) cene[k] = slg.dblProsCen;
        }
        return true;
    });
}

bool rasknjizi(const Dok& d, int i, const std::vector<double>& cene) {
    return Knjizenje::RasknjiziUOkviru(zaglavlje(d, i), [&] {
        const PozicijeZaKnjizenje citanje(d.zlg, robe(d));
        clsSLG slg;
        for (size_t k = 0; k < d.stavke.size(); ++k) {
            const Stavka& st = d.stavke[k];
            const int r = d.izlaz
                              ? slg.RasknjiziIzlaz(d.zlg, 0, st.rob, st.kolicina, cene[k], 0, 0, 0)
                              : slg.RasknjiziUlaz(d.zlg, 0, st.rob, st.kolicina, st.cena,
                                                  st.cena * 1.2, s("PRI"), i + 1, 0, 0);
            if (r < 0) return false;
        }
        return true;
    });
}

// A position as the raw sides keep it, and a line's movement on it: the quantity in or out, the
// purchase value at the line's price (in) or at the average (out), the average of what stays.
struct Pozicija {
    qint64 id = 0;
    double kolUl = 0, kolIzl = 0, nabUl = 0, nabIzl = 0, prosCen = 0;
};
void pomeri(Pozicija& z, bool izlaz, const Stavka& st) {
    if (izlaz) {
        z.kolIzl += st.kolicina;
        z.nabIzl += st.kolicina * z.prosCen;
    } else {
        z.kolUl += st.kolicina;
        z.nabUl += st.kolicina * st.cena;
    }
    if (z.kolUl - z.kolIzl > 0) z.prosCen = (z.nabUl - z.nabIzl) / (z.kolUl - z.kolIzl);
}

// The rows a posting leaves, written raw with statements prepared once (bench/ledger/Priprema.h),
// doing the reads the posting needs: per document the location's positions of its articles in
// one read and the year's last journal number; per line the position updated (or added when it
// has none) with the quantities and the purchase value at the average; per document a journal
// row and the header's posted flag; a commit per document as the posting makes them, or one for
// all.
class Sirovo {
  public:
    Sirovo(QSqlDatabase db, bool poDokumentu)
        : db_(db),
          pg_(Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL),
          c_(db, s("SELECT Rob_Id, Slg_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, Slg_Nab_Vred_Ul, "
                   "Slg_Nab_Vred_Izl FROM Stv_Lag WHERE Zlg_Id = ? AND Rob_Id ") +
                     (pg_ ? s("= ANY(CAST(? AS integer[]))")
                          : s("IN (SELECT value FROM json_each(?))"))),
          r_(db, s("SELECT Dnev_Red_Br FROM Dnevnik WHERE Kom_Id = 1 AND ") +
                     Dijalekt::godina(Dijalekt::motor(db), s("Dnev_Datum")) +
                     s(" = ? ORDER BY Dnev_Red_Br DESC LIMIT 1")),
          // The new row's id as each engine gives it fastest: SQLite keeps a statement journal
          // for an INSERT with RETURNING, so there the connection's last rowid is read.
          p_(db, s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
                   "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
                   "Slg_Prod_Vred_Izl) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)") +
                     (pg_ ? s(" RETURNING Slg_Id") : QString())),
          u_(db, s("UPDATE Stv_Lag SET Slg_Kol_Ul = ?, Slg_Kol_Izl = ?, Slg_Pros_Cen = ?, "
                   "Slg_Nab_Vred_Ul = ?, Slg_Nab_Vred_Izl = ? WHERE Slg_Id = ?")),
          j_(db, s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                   "Dnev_Ident, Dnev_Opis, Dnev_Knj, Kor_Id, Dnev_Datum_Sys, Dnev_Vreme_Sys) "
                   "VALUES (1, ?, ?, ?, ?, ?, ?, -1, 1, ?, ?)")),
          pri_(db, s("UPDATE Zu_Pri SET Zup_Proknjizeno = -1 WHERE Zup_Id = ?")),
          otp_(db, s("UPDATE Zi_Otp SET Zo_Proknjizeno_Rob = -1 WHERE Zo_Id = ?")),
          sad_(Dijalekt::zaVezivanje(Dijalekt::motor(db), QDateTime::currentDateTime())),
          poDokumentu_(poDokumentu) {
        if (!poDokumentu_) sve_.emplace(db_);
    }

    // The document i's rows, committed when each document has its own transaction.
    void dokument(const Dok& d, size_t i) {
        std::optional<Transakcija> t;
        if (poDokumentu_) t.emplace(db_);
        QStringList robe;
        for (const Stavka& st : d.stavke) robe << QString::number(st.rob);
        const QString lista = robe.join(QLatin1Char(','));
        std::map<int, Pozicija> pozicije;
        for (const QVector<QVariant>& red :
             c_.redovi({d.zlg, QVariant(pg_ ? QLatin1Char('{') + lista + QLatin1Char('}')
                                            : QLatin1Char('[') + lista + QLatin1Char(']'))}))
            pozicije[red[0].toInt()] = {red[1].toLongLong(), red[2].toDouble(), red[3].toDouble(),
                                        red[5].toDouble(),   red[6].toDouble(), red[4].toDouble()};
        for (const Stavka& st : d.stavke) {
            Pozicija& z = pozicije[st.rob];
            pomeri(z, d.izlaz, st);
            if (z.id == 0)
                z.id = p_.izvrsi({d.zlg, st.rob, z.kolUl, z.kolIzl, z.prosCen, st.cena, z.nabUl,
                                  z.nabIzl, 0.0, 0.0});
            else
                u_.izvrsi({z.kolUl, z.kolIzl, z.prosCen, z.nabUl, z.nabIzl, z.id});
        }
        const auto poslednji = r_.redovi({d.datum.date().year()});
        const int redBr = (poslednji.empty() ? 0 : poslednji[0][0].toInt()) + 1;
        j_.izvrsi({d.izlaz ? 4 : 2, redBr, d.datum, d.izlaz ? s("OTP") : s("PRI"), int(i + 1),
                   s("Dokument br. %1").arg(i + 1), sad_, sad_});
        (d.izlaz ? otp_ : pri_).izvrsi({int(i + 1)});
        if (t) t->Potvrdi();
    }

    // Commits the one transaction of all documents.
    void zavrsi() {
        if (sve_) sve_->Potvrdi();
        sve_.reset();
    }

  private:
    QSqlDatabase db_;
    bool pg_;
    bench::SirovUpis c_, r_, p_, u_, j_, pri_, otp_;
    QVariant sad_;
    bool poDokumentu_;
    std::optional<Transakcija> sve_;
};

// PostgreSQL: the same rows written through libpq's pipeline on statements prepared once, with
// nothing read: the positions, their ids and the year's journal numbers kept by the client, a
// document's statements (with its BEGIN and COMMIT) sent together and waited for once. The
// anchor of what a posting's writes cost unwaited.
class UCevovodu {
  public:
    UCevovodu(const QSqlDatabase& db, bool poDokumentu)
        : c_(Cevovod::veza(db.driver())), poDokumentu_(poDokumentu) {
        slgId_ = Sql::skalar(db, s("SELECT COALESCE(MAX(Slg_Id), 0) FROM Stv_Lag")).toLongLong();
        c_.pripremi("bench_p",
                    "INSERT INTO Stv_Lag (Slg_Id, Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                    "Slg_Pros_Cen, Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, "
                    "Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, "
                    "$9, 0, 0)");
        c_.pripremi("bench_u",
                    "UPDATE Stv_Lag SET Slg_Kol_Ul = $1, Slg_Kol_Izl = $2, Slg_Pros_Cen = $3, "
                    "Slg_Nab_Vred_Ul = $4, Slg_Nab_Vred_Izl = $5 WHERE Slg_Id = $6");
        c_.pripremi("bench_j",
                    "INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                    "Dnev_Ident, Dnev_Opis, Dnev_Knj, Kor_Id, Dnev_Datum_Sys, Dnev_Vreme_Sys) "
                    "VALUES (1, $1, $2, $3, $4, $5, $6, -1, 1, $7, $7)");
        c_.pripremi("bench_pri", "UPDATE Zu_Pri SET Zup_Proknjizeno = -1 WHERE Zup_Id = $1");
        c_.pripremi("bench_otp", "UPDATE Zi_Otp SET Zo_Proknjizeno_Rob = -1 WHERE Zo_Id = $1");
        if (!poDokumentu_) c_.izvrsi("BEGIN");
    }

    void dokument(const Dok& d, size_t i) {
        const auto broj = [](double x) { return QByteArray::number(x, 'g', 17); };
        const QByteArray zlg = QByteArray::number(d.zlg);
        c_.pocni();
        if (poDokumentu_) c_.posalji(nullptr, {}, "BEGIN");
        for (const Stavka& st : d.stavke) {
            Pozicija& z = pozicije_[{d.zlg, st.rob}];
            pomeri(z, d.izlaz, st);
            if (z.id == 0) {
                z.id = ++slgId_;
                c_.posalji("bench_p", {QByteArray::number(z.id), zlg, QByteArray::number(st.rob),
                                       broj(z.kolUl), broj(z.kolIzl), broj(z.prosCen),
                                       broj(st.cena), broj(z.nabUl), broj(z.nabIzl)});
            } else {
                c_.posalji("bench_u", {broj(z.kolUl), broj(z.kolIzl), broj(z.prosCen),
                                       broj(z.nabUl), broj(z.nabIzl), QByteArray::number(z.id)});
            }
        }
        const QByteArray id = QByteArray::number(qulonglong(i + 1));
        c_.posalji("bench_j", {QByteArray(d.izlaz ? "4" : "2"),
                               QByteArray::number(++redBr_[d.datum.date().year()]),
                               d.datum.toString(s("yyyy-MM-dd HH:mm:ss")).toLatin1(),
                               QByteArray(d.izlaz ? "OTP" : "PRI"), id,
                               s("Dokument br. %1").arg(i + 1).toUtf8(), sad_});
        c_.posalji(d.izlaz ? "bench_otp" : "bench_pri", {id});
        if (poDokumentu_) c_.posalji(nullptr, {}, "COMMIT");
        c_.cekaj();
    }

    // Commits the one transaction of all documents.
    void zavrsi() {
        if (!poDokumentu_) c_.izvrsi("COMMIT");
    }

  private:
    bench::CevovodLibpq c_;
    bool poDokumentu_;
    qint64 slgId_ = 0;
    std::map<std::pair<int, int>, Pozicija> pozicije_;
    std::map<int, int> redBr_;
    const QByteArray sad_ =
        QDateTime::currentDateTime().toString(s("yyyy-MM-dd HH:mm:ss")).toLatin1();
};

// What the rows add up to: positions, journal rows, quantities and purchase values.
std::vector<double> zbiroviBenchKnjizenje(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(s("SELECT COUNT(*), SUM(Slg_Kol_Ul), SUM(Slg_Kol_Izl), SUM(Slg_Nab_Vred_Ul), "
                  "SUM(Slg_Nab_Vred_Izl), (SELECT COUNT(*) FROM Dnevnik), (SELECT COUNT(*) FROM "
                  "Zu_Pri WHERE Zup_Proknjizeno <> 0) + (SELECT COUNT(*) FROM Zi_Otp WHERE "
                  "Zo_Proknjizeno_Rob <> 0) FROM Stv_Lag")) ||
        !q.next())
        throw Greska(s("Bench"), s("zbirovi nisu procitani"));
    std::vector<double> r;
    for (int k = 0; k < 7; ++k) r.push_back(q.value(k).toDouble());
    return r;
}

// The raw rows go into a database of their own with the same locations and articles (the
// references are checked), and must add up to what the postings left.
QSqlDatabase otvoriSirovu(const std::function<QString(const char*)>& novaBaza, const char* ime,
                          const std::vector<int>& lageri, const std::vector<int>& robe,
                          const char* motor, const char* veza = "bench_sirovo") {
    QSqlDatabase db = modBaza::otvori(QLatin1String(veza), novaBaza(ime));
    std::vector<int> l, r;
    maticni(db, l, r);
    if (l != lageri || r != robe) {
        std::fprintf(stderr, "%s: sifre lagera i robe se razlikuju\n", motor);
        return QSqlDatabase();
    }
    return db;
}

bool istiZbirovi(const std::vector<double>& n, const std::vector<double>& z, const char* motor) {
    if (bench::isti(n, z)) return true;
    std::fprintf(stderr,
                 "%s: knjizenje i sirov upis se ne slazu: pozicija %.0f/%.0f, "
                 "ulaz %.6f/%.6f, izlaz %.6f/%.6f, nabavna ulaza %.4f/%.4f, "
                 "izlaza %.4f/%.4f, dnevnik %.0f/%.0f, proknjizenih %.0f/%.0f\n",
                 motor, n[0], z[0], n[1], z[1], n[2], z[2], n[3], z[3], n[4], z[4], n[5], z[5],
                 n[6], z[6]);
    return false;
}

// One engine: posting per document, posting in one transaction, raw rows, unposting. Each pass
// posts ours and raw in turn, a document each (in one transaction, each side in its own), so
// that a change in the machine's load meets both sides of the ratio alike.
bool izmeri(const char* motor, const std::function<QString(const char*)>& novaBaza) {
    std::vector<int> lageri, robe;
    double uOkviru = 0, jednaTransakcija = 0, rawPoDokumentu = 0, raw = 0, rasknjizeno = 0;
    // The per-document posting of the documents the unposting takes back.
    double poslednjih = 0;
    std::vector<Dok> docs;
    std::vector<std::vector<double>> cene;
    std::vector<double> nasi[2];
    std::optional<bench::Desetine> desetine;
    std::optional<bench::Krugovi> krugovi;
    long naredbi[2][2] = {};  // per pass, ours and raw
    // PostgreSQL: the pipelined anchor, per pass, and its rounds against ours.
    const char* const kVezaCevovoda = "bench_cevovod";
    double cevovodom[2] = {};
    long naredbiCevovoda[2] = {};
    std::optional<bench::Krugovi> krugoviCevovoda;
    bool sidro = false;
    for (int prolaz = 0; prolaz < 2; ++prolaz) {
        modBaza::otvori(QString::fromLatin1(modBaza::kCnBaza),
                        novaBaza(prolaz == 0 ? "knjizenje" : "jedna"));
        sesija().lngKomId = 1;
        sesija().lngKorId = 1;
        lageri.clear();
        robe.clear();
        maticni(modBaza::cnBaza(), lageri, robe);
        if (docs.empty()) docs = dokumenti(lageri, robe);
        zaglavljaBenchKnjizenje(modBaza::cnBaza(), docs);
        if (!desetine) desetine.emplace(docs.size());
        if (!krugovi) krugovi.emplace(docs.size());
        cene.assign(docs.size(), {});
        const size_t od = docs.size() - size_t(std::min<int>(1000, int(docs.size())));
        QSqlDatabase sirova = otvoriSirovu(novaBaza, prolaz == 0 ? "sirovo_po_dokumentu" : "sirovo",
                                           lageri, robe, motor);
        if (!sirova.isValid()) return false;
        zaglavljaBenchKnjizenje(sirova, docs);
        sidro = Dijalekt::motor(sirova) == Dijalekt::Motor::PostgreSQL;
        QSqlDatabase cdb;
        std::optional<UCevovodu> cevovod;
        if (sidro) {
            cdb = otvoriSirovu(novaBaza, prolaz == 0 ? "cevovod_po_dokumentu" : "cevovod", lageri,
                               robe, motor, kVezaCevovoda);
            if (!cdb.isValid()) return false;
            zaglavljaBenchKnjizenje(cdb, docs);
            cevovod.emplace(cdb, prolaz == 0);
            if (!krugoviCevovoda) krugoviCevovoda.emplace(docs.size());
        }
        std::optional<Sirovo> sirovi;
        sirovi.emplace(sirova, prolaz == 0);
        bench::brojiNaredbe(modBaza::cnBaza());
        bench::brojiNaredbe(sirova);
        if (sidro) bench::brojiNaredbe(cdb);  // the trace costs the anchor what it costs the others
        qint64 nase = 0, sirovih = 0, doPoslednjih = 0, cev = 0;
        QElapsedTimer tm;
        tm.start();
        {
            std::optional<Transakcija> t;
            if (prolaz == 1) t.emplace();
            for (size_t i = 0; i < docs.size(); ++i) {
                if (i == od) doPoslednjih = nase;
                const long g0 = bench::gNaredbi;
                const qint64 pre = tm.nsecsElapsed();
                if (!proknjizi(docs[i], int(i), cene[i])) {
                    std::fprintf(stderr, "%s: dokument %zu nije proknjizen\n", motor, i + 1);
                    return false;
                }
                const qint64 posle = tm.nsecsElapsed();
                nase += posle - pre;
                const long g1 = bench::gNaredbi;
                sirovi->dokument(docs[i], i);
                const qint64 kraj = tm.nsecsElapsed();
                naredbi[prolaz][0] += g1 - g0;
                naredbi[prolaz][1] += bench::gNaredbi - g1;
                sirovih += kraj - posle;
                desetine->dodaj(prolaz, i, posle - pre, kraj - posle);
                krugovi->dodaj(prolaz, i, posle - pre, kraj - posle);
                if (cevovod) {
                    const long c0 = bench::gNaredbi;
                    const qint64 pc = tm.nsecsElapsed();
                    cevovod->dokument(docs[i], i);
                    const qint64 c = tm.nsecsElapsed() - pc;
                    cev += c;
                    naredbiCevovoda[prolaz] += bench::gNaredbi - c0;
                    krugoviCevovoda->dodaj(prolaz, i, posle - pre, c);
                    if (i + 1 >= 64 && ((i + 1) & i) == 0) bench::analiziraj(cdb);
                }
                bench::osveziStatistiku(i + 1, modBaza::cnBaza(), sirova);
            }
            // The one transaction of each side, committed and timed with its own.
            const qint64 pre = tm.nsecsElapsed();
            if (t) t->Potvrdi();
            const qint64 posle = tm.nsecsElapsed();
            nase += posle - pre;
            sirovi->zavrsi();
            sirovih += tm.nsecsElapsed() - posle;
            const qint64 pc = tm.nsecsElapsed();
            if (cevovod) cevovod->zavrsi();
            cev += tm.nsecsElapsed() - pc;
        }
        cevovodom[prolaz] = double(cev) / 1e9;
        cevovod.reset();
        if (sidro) {
            const bool isto = istiZbirovi(zbiroviBenchKnjizenje(modBaza::cnBaza()),
                                          zbiroviBenchKnjizenje(cdb), motor);
            cdb = QSqlDatabase();
            modBaza::zatvori(QLatin1String(kVezaCevovoda));
            if (!isto) return false;
        }
        (prolaz == 0 ? uOkviru : jednaTransakcija) = double(nase) / 1e9;
        (prolaz == 0 ? rawPoDokumentu : raw) = double(sirovih) / 1e9;
        if (prolaz == 0) poslednjih = double(nase - doPoslednjih) / 1e9;
        nasi[prolaz] = zbiroviBenchKnjizenje(modBaza::cnBaza());
        sirovi.reset();
        const bool isti = istiZbirovi(nasi[prolaz], zbiroviBenchKnjizenje(sirova), motor);
        sirova = QSqlDatabase();
        modBaza::zatvori(s("bench_sirovo"));
        if (!isti) return false;
        if (prolaz == 0) {
            tm.restart();
            for (int i = int(docs.size()) - 1; i >= int(od); --i)
                if (!rasknjizi(docs[size_t(i)], i, cene[size_t(i)])) {
                    std::fprintf(stderr, "%s: dokument %d nije rasknjizen\n", motor, i + 1);
                    return false;
                }
            rasknjizeno = double(tm.nsecsElapsed()) / 1e9;
        }
        modBaza::zatvori(QString::fromLatin1(modBaza::kCnBaza));
    }
    const double linija = double(docs.size()) * kStavkiBenchKnjizenje;
    const double dok = double(docs.size());
    const int vracenih = std::min<int>(1000, int(docs.size()));
    std::printf("%s: %zu dokumenata x %d stavki (zbirovi knjizenja i sirovog upisa isti)\n", motor,
                docs.size(), kStavkiBenchKnjizenje);
    bench::ispisi({uOkviru, rawPoDokumentu, jednaTransakcija, raw}, dok, linija);
    desetine->ispisi(kStavkiBenchKnjizenje);
    krugovi->ispisi(kStavkiBenchKnjizenje);
    bench::ispisiNaredbe(naredbi, linija);
    if (sidro) {
        const double nase[2] = {uOkviru, jednaTransakcija};
        bench::ispisiCevovod(nase, cevovodom, naredbiCevovoda, linija);
        krugoviCevovoda->ispisi(kStavkiBenchKnjizenje);
    }
    std::printf(
        "  rasknjizavanje poslednjih %d:     %8.3f s  (%6.1f us/stavci, %.2f x knjizenja po "
        "dokumentu, %.2f x knjizenja istih dokumenata); cilj <= 1.5\n",
        vracenih, rasknjizeno, rasknjizeno / (vracenih * kStavkiBenchKnjizenje) * 1e6,
        (rasknjizeno / vracenih) / (uOkviru / dok), rasknjizeno / poslednjih);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool samoKnjizenje = false, samoIzbor = false, samoDnevnik = false, samoKartica = false,
         samoRekonstrukcija = false, samoFinansijsko = false, samoZalihe = false,
         samoOdjava = false, samoPrenosnice = false, samoInterne = false, samoZbirne = false,
         samoPocetno = false, samoTrebovanja = false, samoRegistarPrenosnica = false,
         samoRegistarTrebovanja = false, samoManjak = false, samoRevers = false,
         samoRegistarManjka = false, samoPopis = false;
    bool samoRegistarNivelacija = false, samoInterneOtpremnice = false;
    bool samoKalkulacijaPrenosnice = false;
    QString motor;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--motor=", 8) == 0) motor = QString::fromLatin1(argv[i] + 8);
        if (std::strncmp(argv[i], "--dokumenata=", 13) == 0)
            gDokumenata = std::max(10, std::atoi(argv[i] + 13));
        if (std::strcmp(argv[i], "--samo-knjizenje") == 0) samoKnjizenje = true;
        if (std::strcmp(argv[i], "--samo-izbor") == 0) samoIzbor = true;
        if (std::strcmp(argv[i], "--samo-dnevnik") == 0) samoDnevnik = true;
        if (std::strcmp(argv[i], "--samo-kartica") == 0) samoKartica = true;
        if (std::strcmp(argv[i], "--samo-rekonstrukcija") == 0) samoRekonstrukcija = true;
        if (std::strcmp(argv[i], "--samo-finansijsko") == 0) samoFinansijsko = true;
        if (std::strcmp(argv[i], "--samo-zalihe") == 0) samoZalihe = true;
        if (std::strcmp(argv[i], "--samo-odjava") == 0) samoOdjava = true;
        if (std::strcmp(argv[i], "--samo-prenosnice") == 0) samoPrenosnice = true;
        if (std::strcmp(argv[i], "--samo-interne") == 0) samoInterne = true;
        if (std::strcmp(argv[i], "--samo-zbirne") == 0) samoZbirne = true;
        if (std::strcmp(argv[i], "--samo-pocetno") == 0) samoPocetno = true;
        if (std::strcmp(argv[i], "--samo-trebovanja") == 0) samoTrebovanja = true;
        if (std::strcmp(argv[i], "--samo-registar-prenosnica") == 0) samoRegistarPrenosnica = true;
        if (std::strcmp(argv[i], "--samo-registar-trebovanja") == 0) samoRegistarTrebovanja = true;
        if (std::strcmp(argv[i], "--samo-manjak") == 0) samoManjak = true;
        if (std::strcmp(argv[i], "--samo-revers") == 0) samoRevers = true;
        if (std::strcmp(argv[i], "--samo-registar-nivelacija") == 0) samoRegistarNivelacija = true;
        if (std::strcmp(argv[i], "--samo-registar-manjka") == 0) samoRegistarManjka = true;
        if (std::strcmp(argv[i], "--samo-popis") == 0) samoPopis = true;
        if (std::strcmp(argv[i], "--samo-interne-otpremnice") == 0) samoInterneOtpremnice = true;
        if (std::strcmp(argv[i], "--samo-kalkulacija-prenosnice") == 0)
            samoKalkulacijaPrenosnice = true;
    }
    QStandardPaths::setTestModeEnabled(true);
    // The choosers are widgets; they run without a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RegistrujModule();
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "Nema privremenog foldera\n");
        return 1;
    }
    int greske = 0;
    try {
        const bool sve = !samoKnjizenje && !samoIzbor && !samoDnevnik && !samoKartica &&
                         !samoRekonstrukcija && !samoFinansijsko && !samoZalihe && !samoOdjava &&
                         !samoPrenosnice && !samoInterne && !samoZbirne && !samoPocetno &&
                         !samoTrebovanja && !samoRegistarPrenosnica && !samoRegistarTrebovanja &&
                         !samoManjak && !samoRevers && !samoRegistarNivelacija &&
                         !samoRegistarManjka && !samoPopis && !samoInterneOtpremnice &&
                         !samoKalkulacijaPrenosnice;
        // Every part asked for, on one engine.
        const auto naMotoru = [&](const char* ime,
                                  const std::function<QString(const char*)>& baza) {
            if ((sve || samoKnjizenje) && !izmeri(ime, baza)) ++greske;
            if ((sve || samoDnevnik) && !bench::izmeriDnevnik(ime, baza)) ++greske;
            if ((sve || samoKartica) && !bench::izmeriKarticu(ime, baza)) ++greske;
            if ((sve || samoRekonstrukcija) && !bench::izmeriRekonstrukciju(ime, baza)) ++greske;
            if ((sve || samoFinansijsko) && !bench::izmeriFinansijsko(ime, baza)) ++greske;
            if ((sve || samoIzbor) && !bench::izmeriIzbor(ime, baza)) ++greske;
            if ((sve || samoOdjava) && !bench::izmeriOdjavu(ime, baza)) ++greske;
            if ((sve || samoZalihe) && !bench::izmeriZalihe(ime, baza)) ++greske;
            if ((sve || samoPrenosnice) && !bench::izmeriPrenosnice(ime, baza)) ++greske;
            if ((sve || samoInterne) && !bench::izmeriInternePrijemnice(ime, baza)) ++greske;
            if ((sve || samoZbirne) && !bench::izmeriZbirnePrenosnice(ime, baza)) ++greske;
            if ((sve || samoPocetno) && !bench::izmeriPocetnoStanje(ime, baza)) ++greske;
            if ((sve || samoTrebovanja) && !bench::izmeriTrebovanja(ime, baza)) ++greske;
            if ((sve || samoRegistarPrenosnica) && !bench::izmeriRegistarPrenosnica(ime, baza))
                ++greske;
            if ((sve || samoRegistarTrebovanja) && !bench::izmeriRegistarTrebovanja(ime, baza))
                ++greske;
            if ((sve || samoManjak) && !bench::izmeriManjak(ime, baza)) ++greske;
            if ((sve || samoRevers) && !bench::izmeriPregledReversa(ime, baza)) ++greske;
            if ((sve || samoRegistarNivelacija) && !bench::izmeriRegistarNivelacija(ime, baza))
                ++greske;
            if ((sve || samoRegistarManjka) && !bench::izmeriRegistarManjka(ime, baza)) ++greske;
            if ((sve || samoRegistarManjka) && !bench::izmeriKIRManjka(ime, baza)) ++greske;
            if ((sve || samoPopis) && !bench::izmeriPopis(ime, baza)) ++greske;
            if ((sve || samoInterneOtpremnice) && !bench::izmeriCeoLagerUOtpremnicu(ime, baza))
                ++greske;
            if ((sve || samoInterneOtpremnice) && !bench::izmeriInterneOtpremnice(ime, baza))
                ++greske;
            if ((sve || samoKalkulacijaPrenosnice) &&
                !bench::izmeriKalkulacijuPrenosnice(ime, baza))
                ++greske;
        };
        // The engines as every benchmark takes them: each part's database a copy of one made once.
        bench::naMotorima(dir.path(), motor, [&](const bench::Motor& m) {
            naMotoru(m.ime, m.novaBaza);
            return true;
        });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Greska: %s\n", e.what());
        return 1;
    }
    return greske == 0 ? 0 : 1;
}
