// Internal dispatches at size. A location of 20,000 positions (cents, fractional balances, a
// tenth of them at zero or below) made into one dispatch by clsInternaOtpremnica::DodajCeoLager
// in one transaction, against the same lines inserted raw after one read of the positions
// (goal: within 3 times). And 1,000 dispatches of 20 lines from a location at purchase prices
// into a receiving one, each posted through clsInternaOtpremnica in its own transaction, and
// the same rows written raw in turn (the journal row, both positions, the line's prices, the
// flags), checked to add up alike; then all unposted in reverse order, against the raw
// reversal (goal: within 3 times).
#include "bench/Velicina.h"
#include "bench/stock/DveBaze.h"
#include "bench/stock/InterneOtpremnice.h"

#include "bench/Merenja.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "stock/interneotpremnice/clsInternaOtpremnica.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

namespace zorel::bench {
namespace {

const int kPozicijaLagera = velicina(20000, 100);
const int kOtpremnica = velicina(1000, 10);
constexpr int kStavkiOtpremnice = 20;
const int kArtikalaOtpremnica = velicina(2000, 50);

// Rounds to two decimals: 10.13 * 1.1 = 11.143 becomes 11.14.
double centiOtpremnice(double x) { return std::round(x * 100.0) / 100.0; }

// Runs a prepared insert and returns the new row's id. With pg set, the statement must end in
// RETURNING and the id is read from its row; otherwise the driver's lastInsertId supplies it.
// finish() releases the result so the same statement can be bound and run again.
int noviIdOtpremnice(QSqlQuery& q, bool pg, const char* sta) {
    if (!q.exec() || (pg && !q.next())) throw Greska(s("Bench"), QLatin1String(sta));
    const int id = pg ? q.value(0).toInt() : q.lastInsertId().toInt();
    q.finish();
    return id;
}

int lagerOtpremnice(const QSqlDatabase& db, int rbr, const char* naziv) {
    return Sql::skalar(db,
                       s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Prod_Cen, "
                         "Zlg_Aktivan) VALUES (1, :r, :n, 0, -1) RETURNING Zlg_Id"),
                       {{s("r"), rbr}, {s("n"), QLatin1String(naziv)}})
        .toInt();
}

// n articles, each with a position in every location: its balance, average and selling price.
std::vector<int> robeIPozicije(const QSqlDatabase& db, int n, const std::vector<int>& lageri,
                               const std::function<double(int a, int m)>& kolicina) {
    // Decides both whether the insert gets its RETURNING clause and how noviIdOtpremnice reads the
    // id; the two must agree.
    const bool pg = Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL;
    QSqlQuery r(db), p(db);
    r.prepare(s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, Rob_NAZIV, Rob_Aktivna) "
                "VALUES (1, 13, 4, ?, ?, -1)") +
              (pg ? s(" RETURNING Rob_Id") : QString()));
    p.prepare(
        s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, Slg_Pros_Cen, "
          "Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, Slg_Prod_Vred_Ul, "
          "Slg_Prod_Vred_Izl, Slg_Minimalna_Kolicina, Slg_Maksimalna_Kolicina, "
          "Slg_Optimalna_Kolicina, Slg_Oznaka) VALUES (?, ?, ?, 0, ?, ?, ?, 0, 0, 0, 0, 0, "
          "0, '')"));
    std::vector<int> robe;
    for (int a = 0; a < n; ++a) {
        // Zero padding (00001, 00002) makes text order equal to creation order up to 99,999
        // articles, which matters where rows are sorted by Rob_Sifra.
        r.bindValue(0, s("%1").arg(a + 1, 5, 10, QLatin1Char('0')));
        r.bindValue(1, s("Artikal %1").arg(a + 1));
        robe.push_back(noviIdOtpremnice(r, pg, "INSERT robe nije uspeo"));
        // Purchase prices run from 10.00 to 74.87 in steps of 0.13 and start again after 500
        // articles.
        const double nab = centiOtpremnice(10.0 + (a % 500) * 0.13);
        for (size_t m = 0; m < lageri.size(); ++m) {
            // The callback gets the location's index in lageri, not its database id.
            const double q = kolicina(a, int(m));
            // In the order of the six placeholders. The opening value is quantity times price, so
            // dividing value by quantity gives the average back; article index 1 has 10.13 as its
            // average and 11.14 as its selling price.
            const QVariant v[] = {lageri[m], robe.back(), q, nab, centiOtpremnice(nab * 1.1),
                                  q * nab};
            for (int k = 0; k < 6; ++k) p.bindValue(k, v[k]);
            if (!p.exec()) throw Greska(s("Bench"), s("INSERT pozicije nije uspeo"));
        }
    }
    return robe;
}

// Inserts one dispatch header and returns its id. A zlgUlaz of 0 is stored as NULL, meaning no
// receiving location. Dates spread over the year by integer division: with 1,000 dispatches, index
// 500 falls 182 days after 1 January. Index 0 in 2025 would get the number 0001/25.
int zaglavljeOtpremnice(const QSqlDatabase& db, int zlgId, int zlgUlaz, int i, int godina) {
    return Sql::skalar(db,
                       s("INSERT INTO Zint_Otp (Kom_Id, Zlg_Id, Zlg_Id_Ulaz, Zio_Red_Br, "
                         "Zio_Br_Dok, Zio_Datum, Zio_Datum_Knjizenja) VALUES (1, :l, :u, :r, :b, "
                         ":d, :d) RETURNING Zio_Id"),
                       {{s("l"), zlgId},
                        {s("u"), zlgUlaz > 0 ? QVariant(zlgUlaz) : QVariant()},
                        {s("r"), i + 1},
                        {s("b"), s("%1/%2").arg(i + 1, 4, 10, QLatin1Char('0')).arg(godina % 100)},
                        {s("d"), QDate(godina, 1, 1).addDays(i * 364 / kOtpremnica).startOfDay()}})
        .toInt();
}

// Line count, quantity, purchase value and the sum of line numbers; the last one shows up a
// difference in numbering that the other three would miss. Sums over an empty table are NULL and
// read as 0.
std::vector<double> zbiroviLinija(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (!q.exec(s("SELECT COUNT(*), SUM(Sio_Kolicina), SUM(Sio_Kolicina * Sio_Cena), "
                  "SUM(Sio_Red_Br) FROM Sint_Otp")) ||
        !q.next())
        throw Greska(s("Bench"), s("zbirovi nisu procitani"));
    return {q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(),
            q.value(3).toDouble()};
}

// Silent when the totals agree; otherwise prints each pair by its index, a before b, with kada
// telling at which stage it happened.
bool isteSumeOtpremnica(const char* motor, const char* kada, const std::vector<double>& a,
                        const std::vector<double>& b) {
    if (isti(a, b)) return true;
    std::fprintf(stderr, "%s: otpremnice i sirov upis se ne slazu %s:\n", motor, kada);
    for (size_t k = 0; k < a.size(); ++k)
        std::fprintf(stderr, "  %zu: %.6f / %.6f\n", k, a[k], b[k]);
    return false;
}

}  // namespace

bool izmeriCeoLagerUOtpremnicu(const char* motor,
                               const std::function<QString(const char*)>& novaBaza) {
    return naDveBaze(motor, novaBaza, "ceo_lager", [&](const QSqlDatabase& sirova) {
        bool ok = true;
        const int godina = QDate::currentDate().year();
        // A tenth at zero or below; the rest fractional.
        const auto stanje = [](int a, int) {
            // Index 0 gives zero, 10 gives -0.5, 20 gives -1.0, and index 1 gives 1.583. Of 20,000
            // positions 2,000 are at or below zero, so 18,000 have something to dispatch.
            return a % 10 == 0 ? -(a % 3) * 0.5 : 1.333 + (a % 7) * 0.25;
        };
        int zlg = 0, zio = 0;
        // Both databases are filled by the same steps in the same order. zlg and zio keep the ids
        // of the last pass and are then used for both, which relies on the two databases handing
        // out equal ids.
        for (const QSqlDatabase& db : {modBaza::cnBaza(), sirova}) {
            Transakcija t(db);
            zlg = lagerOtpremnice(db, 1, "Magacin");
            robeIPozicije(db, kPozicijaLagera, {zlg}, stanje);
            zio = zaglavljeOtpremnice(db, zlg, 0, 0, godina);
            t.Potvrdi();
        }
        QElapsedTimer tm;
        tm.start();
        const int dodato = clsInternaOtpremnica().DodajCeoLager(zio, zlg, {});
        const double nase = double(tm.nsecsElapsed()) / 1e9;

        tm.restart();
        {
            // The transaction covers the read, the inserts and the commit, all within the measured
            // time.
            Transakcija t(sirova);
            QSqlQuery p(sirova), st(sirova);
            // Fetches the balance and its purchase and selling values in one read, sorted by
            // article code, because that order decides the line numbers.
            if (!p.exec(s("SELECT l.Rob_Id, r.Por_Id, l.Slg_Kol_Ul - l.Slg_Kol_Izl, "
                          "l.Slg_Nab_Vred_Ul - l.Slg_Nab_Vred_Izl, (l.Slg_Kol_Ul - "
                          "l.Slg_Kol_Izl) * l.Slg_Prod_Cen FROM Stv_Lag l JOIN Roba r ON "
                          "r.Rob_Id = l.Rob_Id WHERE l.Zlg_Id = ") +
                        QString::number(zlg) + s(" ORDER BY r.Rob_Sifra")))
                throw Greska(s("Bench"), s("pozicije nisu procitane"));
            st.prepare(
                s("INSERT INTO Sint_Otp (Zio_Id, Rob_Id, Por_Id, Sio_Red_Br, Sio_Kolicina, "
                  "Sio_Cena, Sio_Rabat, Sio_Prod_Cena) VALUES (?, ?, ?, ?, ?, ?, 0, ?)"));
            int redBr = 1;
            while (p.next()) {
                const double q = p.value(2).toDouble();
                // Skipping here protects the divisions below from a zero quantity. It also comes
                // before redBr++ is evaluated, so skipped positions leave no gap in the numbering.
                if (q <= 0) continue;
                izvrsiPripremljen(st, {zio, p.value(0), p.value(1), redBr++, q,
                                       p.value(3).toDouble() / q, p.value(4).toDouble() / q});
            }
            t.Potvrdi();
        }
        const double sirovo = double(tm.nsecsElapsed()) / 1e9;
        // Requires at least one added line, since two empty dispatches would have equal totals as
        // well.
        ok = dodato > 0 &&
             isteSumeOtpremnica(motor, "posle celog lagera", zbiroviLinija(modBaza::cnBaza()),
                                zbiroviLinija(sirova));
        if (ok)
            std::printf(
                "%s: ceo lager od %d pozicija u jednu internu otpremnicu (%d stavki)\n"
                "  DodajCeoLager %8.3f s, sirovo %8.3f s: odnos %.2f; cilj <= 3\n",
                motor, kPozicijaLagera, dodato, nase, sirovo, nase / sirovo);
        return ok;
    });
}

namespace {

// Each dispatch takes the next 20 articles and wraps round: with 2,000 articles, dispatch 0 has
// articles 0 to 19 and dispatch 100 has them again. Dispatches therefore share positions, which
// makes the order of unposting matter.
int robaOtpremnice(int i, int k) { return (i * kStavkiOtpremnice + k) % kArtikalaOtpremnica; }
// Five quantities in turn, from 1.333 to 2.333, always fractional.
double kolicinaOtpremnice(int i, int k) { return 1.333 + ((i + k) % 5) * 0.25; }

// The issuing and receiving locations' ids, and the article ids by article index. The raw side
// uses these to find the rows it changes.
struct LageriOtpremnica {
    int izvor = 0, ulaz = 0;
    std::vector<int> robe;
};

// Both locations with a position of every article, the dispatches with their lines (cents,
// fractional quantities), unposted; the same ids in either database.
LageriOtpremnica napuniOtpremnice(const QSqlDatabase& db, int godina) {
    LageriOtpremnica l;
    Transakcija t(db);
    l.izvor = lagerOtpremnice(db, 1, "Magacin");
    l.ulaz = lagerOtpremnice(db, 2, "Prodavnica");
    // The issuing location, index 0, starts with 1000.5 of each article. At full size an article
    // is on 10 dispatches of at most 2.333 units, so its balance stays well above zero.
    l.robe = robeIPozicije(db, kArtikalaOtpremnica, {l.izvor, l.ulaz},
                           [](int, int m) { return m == 0 ? 1000.5 : 7.5; });
    QSqlQuery st(db);
    // Every line starts at a purchase price of 49.99, which isn't the position's average; posting
    // replaces it, and the difference makes a missed price update visible in the totals.
    st.prepare(
        s("INSERT INTO Sint_Otp (Zio_Id, Rob_Id, Por_Id, Sio_Red_Br, Sio_Kolicina, "
          "Sio_Cena, Sio_Rabat, Sio_Prod_Cena) VALUES (?, ?, 4, ?, ?, 49.99, 0, 59.99)"));
    for (int i = 0; i < kOtpremnica; ++i) {
        const int id = zaglavljeOtpremnice(db, l.izvor, l.ulaz, i, godina);
        // The raw side works out a dispatch's id as its index plus one, so the filling stops at
        // once if the database numbers them otherwise.
        if (id != i + 1) throw Greska(s("Bench"), s("sifre otpremnica se razlikuju"));
        for (int k = 0; k < kStavkiOtpremnice; ++k)
            izvrsiPripremljen(
                st, {id, l.robe[size_t(robaOtpremnice(i, k))], k + 1, kolicinaOtpremnice(i, k)});
    }
    t.Potvrdi();
    return l;
}

// The rows a posting and an unposting leave, written raw with statements prepared once; the
// positions kept in memory, each posting's previous values kept for its reversal.
class SiroveOtpremnice {
  public:
    // Prepares the five statements and loads every position, so it must be built after the data is
    // filled in and before anything is posted. From then on Stv_Lag is written from memory and not
    // read again; a change made to it elsewhere would be overwritten.
    SiroveOtpremnice(QSqlDatabase db, const LageriOtpremnica& l, int godina)
        : db_(db),
          l_(l),
          godina_(godina),
          pos_(db),
          dnev_(db),
          sio_(db),
          zio_(db),
          ponistiDnev_(db) {
        pos_.prepare(
            s("UPDATE Stv_Lag SET Slg_Kol_Ul = ?, Slg_Kol_Izl = ?, Slg_Pros_Cen = ?, "
              "Slg_Nab_Vred_Ul = ?, Slg_Nab_Vred_Izl = ? WHERE Slg_Id = ?"));
        dnev_.prepare(
            s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
              "Dnev_Ident, Dnev_Opis, Dnev_Knj, Kor_Id, Dnev_Datum_Sys, "
              "Dnev_Vreme_Sys) VALUES (1, 11, ?, ?, 'INOTP', ?, ?, -1, 1, ?, ?)"));
        sio_.prepare(
            s("UPDATE Sint_Otp SET Sio_Cena = ?, Sio_Prod_Cena = ?, "
              "Sio_Prod_Cena_Izlaz = ?, Sio_Prod_Cena_Ulaz = ? WHERE Sio_Id = ?"));
        zio_.prepare(
            s("UPDATE Zint_Otp SET Zio_Proknjizeno_Rob = ?, Zio_Ulaz_Knjizen = ? "
              "WHERE Zio_Id = ?"));
        ponistiDnev_.prepare(
            s("UPDATE Dnevnik SET Dnev_Knj = 0 WHERE Dnev_Dok = 'INOTP' AND Dnev_Ident = ?"));
        // One time taken up front and already converted for binding; all journal rows share it.
        sad_ = Dijalekt::zaVezivanje(Dijalekt::motor(db), QDateTime::currentDateTime());
        // Positions are keyed by location and article, the pair that a dispatch line leads to.
        for (RecordSet rs = Sql::upit(db, s("SELECT Slg_Id, Zlg_Id, Rob_Id, Slg_Kol_Ul, "
                                            "Slg_Kol_Izl, Slg_Pros_Cen, Slg_Prod_Cen, "
                                            "Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl FROM Stv_Lag"));
             !rs.Eof(); rs.MoveNext())
            pozicije_[{rs.value(1).toInt(), rs.value(2).toInt()}] = {
                rs.value(0).toInt(),    rs.value(3).toDouble(), rs.value(4).toDouble(),
                rs.value(5).toDouble(), rs.value(6).toDouble(), rs.value(7).toDouble(),
                rs.value(8).toDouble()};
        // One list of previous values per dispatch, found by the dispatch's index.
        pre_.resize(kOtpremnica);
    }

    // Posts the dispatch at zero-based index i, whose id is i + 1, in one transaction: journal row
    // first, then for each line the issuing position, the line's prices and the receiving
    // position, and the header's flags last.
    void proknjizi(int i) {
        Transakcija t(db_);
        // The same formula as for the header's date, so the journal row falls on the dispatch's
        // own day.
        const QVariant dan = Dijalekt::zaVezivanje(
            Dijalekt::motor(db_), QDate(godina_, 1, 1).addDays(i * 364 / kOtpremnica).startOfDay());
        const QVariant d[] = {i + 1, dan, i + 1, s("INOTP br. %1").arg(i + 1), sad_, sad_};
        for (int k = 0; k < 6; ++k) dnev_.bindValue(k, d[k]);
        izvrsi(dnev_, "INSERT dnevnika nije uspeo");
        auto& pre = pre_[size_t(i)];
        for (int k = 0; k < kStavkiOtpremnice; ++k) {
            const int rob = l_.robe[size_t(robaOtpremnice(i, k))];
            const double q = kolicinaOtpremnice(i, k);
            Pozicija& iz = pozicije_[{l_.izvor, rob}];
            // The copy is taken before the position changes. Keeping a pointer beside it is valid
            // because std::map doesn't move its elements when others are inserted.
            pre.push_back({&iz, iz});
            const double pros = iz.pros;
            iz.kolIzl += q;
            iz.nabIzl += q * pros;
            upisi(iz);
            // The line's id is computed, not looked up: lines were inserted dispatch by dispatch,
            // 20 each, so dispatch index 2 begins at line id 41. This holds only while the filling
            // is the table's first and sole source of lines.
            const QVariant v[] = {pros, iz.prod, iz.prod, 59.99, i * kStavkiOtpremnice + k + 1};
            for (int c = 0; c < 5; ++c) sio_.bindValue(c, v[c]);
            izvrsi(sio_, "UPDATE stavke nije uspeo");
            Pozicija& u = pozicije_[{l_.ulaz, rob}];
            pre.push_back({&u, u});
            u.kolUl += q;
            u.nabUl += q * pros;
            // The average is recalculated only when the new balance is positive; otherwise the old
            // one stays and nothing is divided by zero. Both locations start at the same price per
            // article, so here it moves by no more than rounding.
            if (u.kolUl - u.kolIzl > 0) u.pros = (u.nabUl - u.nabIzl) / (u.kolUl - u.kolIzl);
            upisi(u);
        }
        // The header gets -1 as its posted flag and the receiving location's id; unposting sets
        // both to 0.
        zaglavlje(-1, l_.ulaz, i + 1);
        t.Potvrdi();
    }

    // Puts back saved values instead of subtracting quantities, so dispatches must be unposted in
    // the reverse of their posting order. If dispatch 0 were undone while dispatch 100 is still
    // posted, their shared positions would lose the effect of both. The lines' prices are left as
    // posted.
    void rasknjizi(int i) {
        Transakcija t(db_);
        auto& pre = pre_[size_t(i)];
        // Backwards, so that a position changed twice by one dispatch would end at its earliest
        // saved value.
        for (auto it = pre.rbegin(); it != pre.rend(); ++it) {
            *it->first = it->second;
            upisi(*it->first);
        }
        // Empties the list so that posting the same dispatch again starts with fresh previous
        // values.
        pre.clear();
        // The journal row stays in the table and only loses its posted flag, which is why the
        // check counts rows with Dnev_Knj <> 0.
        ponistiDnev_.bindValue(0, i + 1);
        izvrsi(ponistiDnev_, "dnevnik nije izmenjen");
        zaglavlje(0, 0, i + 1);
        t.Potvrdi();
    }

  private:
    // A position as held in memory. prod is read for the lines' prices but never written back,
    // because posting doesn't change it.
    struct Pozicija {
        int id = 0;
        double kolUl = 0, kolIzl = 0, pros = 0, prod = 0, nabUl = 0, nabIzl = 0;
    };
    // These statements run directly on QSqlQuery, so each execution is reported to Sql by hand
    // before it runs. A failure throws, which leaves the transaction of the calling method without
    // its Potvrdi.
    void izvrsi(QSqlQuery& q, const char* sta) {
        Sql::prebrojIzvrsenje(db_);
        if (!q.exec()) throw Greska(s("Bench"), QLatin1String(sta));
    }
    // Writes the full totals and not differences, so the same method serves posting and reversal.
    void upisi(const Pozicija& p) {
        const QVariant v[] = {p.kolUl, p.kolIzl, p.pros, p.nabUl, p.nabIzl, p.id};
        for (int k = 0; k < 6; ++k) pos_.bindValue(k, v[k]);
        izvrsi(pos_, "UPDATE pozicije nije uspeo");
    }
    void zaglavlje(int proknjizeno, int ulaz, int id) {
        const QVariant v[] = {proknjizeno, ulaz, id};
        for (int k = 0; k < 3; ++k) zio_.bindValue(k, v[k]);
        izvrsi(zio_, "UPDATE otpremnice nije uspeo");
    }

    QSqlDatabase db_;
    LageriOtpremnica l_;
    int godina_;
    QSqlQuery pos_, dnev_, sio_, zio_, ponistiDnev_;
    QVariant sad_;
    // Elements must not be erased while pre_ holds pointers to them.
    std::map<std::pair<int, int>, Pozicija> pozicije_;
    // For each dispatch, the positions it touched with their values before the change, in the
    // order of the changes: two entries per line, 40 for a dispatch.
    std::vector<std::vector<std::pair<Pozicija*, Pozicija>>> pre_;
};

// The positions' quantities and purchase values, the posted journal rows, the lines' purchase
// value and the posted flags.
std::vector<double> zbiroviOtpremnica(const QSqlDatabase& db) {
    // All seven totals come from one row. The posted flag is -1, so 1,000 posted dispatches add up
    // to -1000 in the last one.
    QSqlQuery q(db);
    if (!q.exec(s("SELECT SUM(Slg_Kol_Ul), SUM(Slg_Kol_Izl), SUM(Slg_Nab_Vred_Ul), "
                  "SUM(Slg_Nab_Vred_Izl), "
                  "(SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Knj <> 0), "
                  "(SELECT SUM(Sio_Kolicina * Sio_Cena) FROM Sint_Otp), "
                  "(SELECT SUM(Zio_Proknjizeno_Rob) FROM Zint_Otp) FROM Stv_Lag")) ||
        !q.next())
        throw Greska(s("Bench"), s("zbirovi nisu procitani"));
    std::vector<double> r;
    for (int k = 0; k < 7; ++k) r.push_back(q.value(k).toDouble());
    return r;
}

}  // namespace

bool izmeriInterneOtpremnice(const char* motor,
                             const std::function<QString(const char*)>& novaBaza) {
    return naDveBaze(motor, novaBaza, "otpremnice", [&](const QSqlDatabase& sirova) {
        bool ok = true;
        const int godina = QDate::currentDate().year();
        const LageriOtpremnica l = napuniOtpremnice(modBaza::cnBaza(), godina);
        const LageriOtpremnica ls = napuniOtpremnice(sirova, godina);
        // Totals are compared across the databases, but the raw side addresses rows by id, so
        // equal ids are checked before anything is timed.
        if (ls.robe != l.robe || ls.izvor != l.izvor || ls.ulaz != l.ulaz)
            throw Greska(s("Bench"), s("sifre se razlikuju"));
        // The lines keep the prices they posted at; the rest comes back to where it began.
        const auto bezCena = [](std::vector<double> z) {
            // Index 5 is the lines' purchase value. It has to go before a comparison with the
            // start, where the lines still had their initial 49.99.
            z.erase(z.begin() + 5);
            return z;
        };
        // Taken from the raw database before the first posting, as the state that unposting must
        // lead back to.
        const std::vector<double> pocetak = bezCena(zbiroviOtpremnica(sirova));
        // Held in an optional so that its lifetime can be ended by hand before the lambda returns.
        std::optional<SiroveOtpremnice> sirovo;
        sirovo.emplace(sirova, ls, godina);
        // The class is called with a dispatch id, the raw side with a zero-based index that it
        // turns into the id itself.
        ok = knjiziIRasknjizi(
            {.motor = motor,
             .dokumenti = "otpremnica",
             .klasa = "clsInternaOtpremnica",
             .n = kOtpremnica,
             .proknjizi = [](int id) { return clsInternaOtpremnica().Proknjizi(id); },
             .rasknjizi = [](int id) { return clsInternaOtpremnica().Rasknjizi(id); },
             .sirovoProknjizi = [&](int i) { sirovo->proknjizi(i); },
             .sirovoRasknjizi = [&](int i) { sirovo->rasknjizi(i); },
             .poKnjizenju =
                 [&] {
                     return isteSumeOtpremnica(motor, "posle knjizenja",
                                               zbiroviOtpremnica(modBaza::cnBaza()),
                                               zbiroviOtpremnica(sirova));
                 },
             .poRasknjizavanju =
                 [&] {
                     // First the two databases are compared with each other, prices included, then
                     // the raw one with its start. Together these show that both came back,
                     // without comparing the class's database with the start separately.
                     return isteSumeOtpremnica(motor, "posle rasknjizavanja",
                                               zbiroviOtpremnica(modBaza::cnBaza()),
                                               zbiroviOtpremnica(sirova)) &&
                            isteSumeOtpremnica(motor, "prema pocetku", pocetak,
                                               bezCena(zbiroviOtpremnica(sirova)));
                 },
             .nasa = modBaza::cnBaza(),
             .sirova = sirova},
            QStringLiteral("%1 internih otpremnica x %2 stavki u ulazni lager (zbirovi isti)")
                .arg(kOtpremnica)
                .arg(kStavkiOtpremnice)
                .toLatin1()
                .constData());
        // Releases the prepared statements and the database handle before control goes back to
        // naDveBaze.
        sirovo.reset();
        return ok;
    });
}

}  // namespace zorel::bench
