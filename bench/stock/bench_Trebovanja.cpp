// Requisitions at size. 500 requisitions of 20 lines from one location, each posted through
// clsTrebovanje in its own transaction (the journal row, the issues at the average, the prices
// written back, the posted flag), and the same rows written raw in turn, checked to add up
// alike; then all unposted in reverse order against the raw reversal (goal: within 3 times; the
// stock and card check is off on both sides). And 20 requisitions of 300 lines made from a bill
// through NapraviStavkeTrebovanja against the same lines inserted raw. Then "Proknjizi SVE u
// robno" of the requisition register over the 500 from its first row, every question answered
// "Da", against the same rows posted raw one transaction a document (goal: within 3 times).
#include "bench/Velicina.h"
#include "bench/stock/DveBaze.h"
#include "bench/stock/Trebovanja.h"

#include "bench/Merenja.h"
#include "core/modBaza.h"
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Poruke.h"
#include "data/Sesija.h"
#include "data/Sql.h"
#include "data/Tekst.h"
#include "data/Transakcija.h"
#include "stock/trebovanja/RegistarTrebovanja.h"
#include "stock/trebovanja/SastavniceTrebovanja.h"
#include "stock/trebovanja/clsTrebovanje.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <cmath>
#include <cstdio>
#include <vector>

namespace zorel::bench {
namespace {

// The posted requisitions hold the ids 1 to kTrebovanja, and the ones made from a bill take the
// ids right after them. Code that tells the two groups apart does so by comparing Ztr_Id with this
// number.
const int kTrebovanja = velicina(500, 5);
constexpr int kStavkiTrebovanja = 20;
// Must not fall below kStavkiTrebovanja, or one requisition would carry the same article twice,
// nor below kLinijaSastavnice, since the bill takes its materials from the first entries of the
// article list.
const int kArtikalaTrebovanja = velicina(2000, 50);
const int kSastavnica = velicina(20, 2);
const int kLinijaSastavnice = velicina(300, 10);

// Rounds to two decimals, halves away from zero, so the generated prices carry no tail from the
// multiplication.
double naCenteTreb(double x) { return std::round(x * 100.0) / 100.0; }
// Zero-based article of line k in requisition i. Each requisition takes 20 consecutive articles
// and the walk wraps round: with 2000 articles, requisition 100 starts at 100 * 20 % 2000 = 0
// again. At full size each article is therefore issued by five requisitions.
int robaTreb(int i, int k) { return (i * kStavkiTrebovanja + k) % kArtikalaTrebovanja; }
// Quantities run from 1.333 to 2.333 in steps of 0.25; i = 3, k = 4 gives 7 % 5 = 2 and so 1.833.
// Being a pure function of i and k, it lets the reversal work out again exactly what the posting
// issued.
double kolicinaTreb(int i, int k) { return 1.333 + ((i + k) % 5) * 0.25; }

// The ids and prices one fill produced. The three vectors run in parallel: index a is the
// zero-based article number that robaTreb returns, so robe[a], pozicije[a] and proseci[a] belong
// together and must be filled in the same pass.
struct LagerTreb {
    int zlgId = 0;
    std::vector<int> robe;
    std::vector<int> pozicije;
    std::vector<double> proseci;
};

// One location, the articles with their positions (cents, fractional quantities) and the
// requisitions with their lines, unposted; the same ids in either database.
LagerTreb napuniTrebovanja(const QSqlDatabase& db, int godina) {
    LagerTreb l;
    Transakcija t(db);
    l.zlgId = Sql::skalar(db, s("INSERT INTO Zag_Lag (Kom_Id, Zlg_Red_Br, Zlg_Naziv, Zlg_Aktivan) "
                                "VALUES (1, 1, 'Magacin', -1) RETURNING Zlg_Id"))
                  .toInt();
    for (int a = 0; a < kArtikalaTrebovanja; ++a) {
        l.robe.push_back(Sql::skalar(db,
                                     s("INSERT INTO Roba (Kom_Id, Tr_Id, Por_Id, Rob_Sifra, "
                                       "Rob_NAZIV, Rob_Aktivna) VALUES (1, 13, 4, :s, :n, -1) "
                                       "RETURNING Rob_Id"),
                                     {{s("s"), s("%1").arg(a + 1, 5, 10, QLatin1Char('0'))},
                                      {s("n"), s("Materijal %1").arg(a + 1)}})
                             .toInt());
        // Prices go from 10.00 up to 74.87 (a = 499) and then repeat. The same figure is stored as
        // the average in Stv_Lag and kept in proseci, from which the raw side prices its issues
        // without reading the database.
        const double nab = naCenteTreb(10.0 + (a % 500) * 0.13);
        l.proseci.push_back(nab);
        // The opening value is 1000.5 times the average, so quantity, value and price agree from
        // the start. Nothing is issued yet, which makes the later sums of Slg_Kol_Izl and
        // Slg_Nab_Vred_Izl the effect of the postings alone. An article loses at most about 12
        // units at full size, so the stock stays well above zero.
        l.pozicije.push_back(
            Sql::skalar(
                db,
                s("INSERT INTO Stv_Lag (Zlg_Id, Rob_Id, Slg_Kol_Ul, Slg_Kol_Izl, "
                  "Slg_Pros_Cen, Slg_Prod_Cen, Slg_Nab_Vred_Ul, Slg_Nab_Vred_Izl, "
                  "Slg_Prod_Vred_Ul, Slg_Prod_Vred_Izl, Slg_Minimalna_Kolicina, "
                  "Slg_Maksimalna_Kolicina, Slg_Optimalna_Kolicina, Slg_Oznaka) VALUES "
                  "(:z, :r, 1000.5, 0, :c, 0, :v, 0, 0, 0, 0, 0, 0, '') RETURNING Slg_Id"),
                {{s("z"), l.zlgId}, {s("r"), l.robe.back()}, {s("c"), nab}, {s("v"), 1000.5 * nab}})
                .toInt());
    }
    const QString yy = QString::number(godina % 100);
    for (int i = 0; i < kTrebovanja; ++i) {
        // The dates are spread evenly over the year. Multiplying before the integer division
        // matters: i = 499 of 500 gives 499 * 364 / 500 = 363 days after 1 January, still inside
        // the year, while i / kTrebovanja taken first would put every document on the first day.
        const int id =
            Sql::skalar(db,
                        s("INSERT INTO Zag_Treb (Kom_Id, Zlg_Id, Ztr_Red_Br, Ztr_Br_Dok, "
                          "Ztr_Datum) VALUES (1, :z, :rb, :b, :d) RETURNING Ztr_Id"),
                        {{s("z"), l.zlgId},
                         {s("rb"), i + 1},
                         {s("b"), s("%1/%2").arg(i + 1, 4, 10, QLatin1Char('0')).arg(yy)},
                         {s("d"), QDateTime(QDate(godina, 1, 1).addDays(i * 364 / kTrebovanja),
                                            QTime(0, 0))}})
                .toInt();
        // SirovaTrebovanja addresses requisition i as Ztr_Id i + 1 without looking it up. If the
        // database numbered the headers otherwise, the raw updates would hit other rows or none,
        // so the fill stops here.
        if (id != i + 1) throw Greska(s("Bench"), s("sifre trebovanja se razlikuju"));
        // Lines start with price 0, so the sum of Str_Cena later shows whether the posting wrote
        // the averages back.
        for (int k = 0; k < kStavkiTrebovanja; ++k)
            Sql::izvrsi(db,
                        s("INSERT INTO Stv_Treb (Ztr_Id, Str_Red_Br, Rob_Id, Str_Kolicina, "
                          "Str_Cena, Str_Skart) VALUES (:z, :rb, :r, :q, 0, 0)"),
                        {{s("z"), id},
                         {s("rb"), k + 1},
                         {s("r"), l.robe[robaTreb(i, k)]},
                         {s("q"), kolicinaTreb(i, k)}});
    }
    t.Potvrdi();
    return l;
}

// Five totals in a fixed order: issued quantity, issued value, line prices, posted flags and
// journal rows in force. Both databases are read by this one function, so their vectors can be
// compared place by place. The flag is stored as -1, which makes 500 posted requisitions add up to
// -500.
std::vector<double> zbiroviTrebovanja(const QSqlDatabase& db) {
    RecordSet rs = Sql::upit(
        db, s("SELECT (SELECT SUM(Slg_Kol_Izl) FROM Stv_Lag), (SELECT SUM(Slg_Nab_Vred_Izl) FROM "
              "Stv_Lag), (SELECT SUM(Str_Cena) FROM Stv_Treb), (SELECT SUM(Ztr_Proknjizeno_Rob) "
              "FROM Zag_Treb), (SELECT COUNT(*) FROM Dnevnik WHERE Dnev_Knj <> 0)"));
    std::vector<double> v;
    for (int k = 0; k < 5; ++k) v.push_back(rs.value(k).toDouble());
    return v;
}

// The raw side: the journal row, each line's issue at the average with its price written back,
// the flag; the reversal undoes them.
class SirovaTrebovanja {
  public:
    // Looks up the document type once and prepares the two statements that run for each line, so
    // the raw timings do not include parsing them again. The LagerTreb is held by reference and
    // has to outlive this object.
    SirovaTrebovanja(const QSqlDatabase& db, const LagerTreb& l, int godina)
        : db_(db),
          l_(l),
          godina_(godina),
          dokId_(Sql::skalar(db, s("SELECT Dok_Id FROM Dokument "
                                   "WHERE Dok_Oznaka = 'TREB'"))
                     .toInt()) {
        poz_ = QSqlQuery(db_);
        poz_.prepare(
            s("UPDATE Stv_Lag SET Slg_Kol_Izl = Slg_Kol_Izl + ?, Slg_Nab_Vred_Izl = "
              "Slg_Nab_Vred_Izl + ? WHERE Slg_Id = ?"));
        cena_ = QSqlQuery(db_);
        cena_.prepare(s("UPDATE Stv_Treb SET Str_Cena = ? WHERE Ztr_Id = ? AND Str_Red_Br = ?"));
    }
    // Takes the zero-based number i and writes to the document with id i + 1. It expects the
    // requisition to be unposted: the issue is added to what the position already holds, so a
    // second call would count it twice.
    void proknjizi(int i) {
        Transakcija t(db_);
        Sql::izvrsi(db_,
                    s("INSERT INTO Dnevnik (Kom_Id, Dok_Id, Dnev_Red_Br, Dnev_Datum, Dnev_Dok, "
                      "Dnev_Ident, Dnev_Opis, Dnev_Knj) VALUES (1, :d, :rb, :dat, 'TREB', :i, "
                      "'Trebovanje', -1)"),
                    {{s("d"), dokId_},
                     {s("rb"), i + 1},
                     {s("dat"),
                      QDateTime(QDate(godina_, 1, 1).addDays(i * 364 / kTrebovanja), QTime(0, 0))},
                     {s("i"), i + 1}});
        for (int k = 0; k < kStavkiTrebovanja; ++k) {
            const int a = robaTreb(i, k);
            const double q = kolicinaTreb(i, k);
            // For i = 0, k = 1 this is article 1 at 10.13 with quantity 1.583: Slg_Kol_Izl grows
            // by 1.583 and Slg_Nab_Vred_Izl by 16.03579, unrounded.
            pomeri(a, q);
            cena_.bindValue(0, l_.proseci[a]);
            cena_.bindValue(1, i + 1);
            cena_.bindValue(2, k + 1);
            if (!cena_.exec()) throw Greska(s("Bench"), s("cena stavke"));
        }
        zastavica(i, -1);
        t.Potvrdi();
    }
    // Keeps the journal row and sets its Dnev_Knj to 0. Posting the same requisition again inserts
    // a new row beside it, and zbiroviTrebovanja still counts one per document because it skips
    // the zeros. The line prices stay as the posting wrote them.
    void rasknjizi(int i) {
        Transakcija t(db_);
        Sql::izvrsi(db_,
                    s("UPDATE Dnevnik SET Dnev_Knj = 0 WHERE Dnev_Dok = 'TREB' AND "
                      "Dnev_Ident = :i"),
                    {{s("i"), i + 1}});
        for (int k = 0; k < kStavkiTrebovanja; ++k) pomeri(robaTreb(i, k), -kolicinaTreb(i, k));
        zastavica(i, 0);
        t.Potvrdi();
    }

  private:
    // A positive q issues and a negative one takes the issue back. Both use the same fixed
    // average, so a posting and its reversal cancel out in quantity and value, apart from
    // floating-point residue.
    void pomeri(int a, double q) {
        poz_.bindValue(0, q);
        poz_.bindValue(1, q * l_.proseci[a]);
        poz_.bindValue(2, l_.pozicije[a]);
        if (!poz_.exec()) throw Greska(s("Bench"), s("pozicija"));
    }
    void zastavica(int i, int v) {
        Sql::izvrsi(db_, s("UPDATE Zag_Treb SET Ztr_Proknjizeno_Rob = :v WHERE Ztr_Id = :i"),
                    {{s("v"), v}, {s("i"), i + 1}});
    }
    QSqlDatabase db_;
    // A reference, not a copy: in izmeriTrebovanja the LagerTreb is declared ahead of the optional
    // that holds this object, and that order has to stay.
    const LagerTreb& l_;
    int godina_, dokId_;
    QSqlQuery poz_, cena_;
};

// Reports on stderr which phase the totals parted in, so callers need only pass the false on.
bool isteSumeTreb(const char* motor, const char* kada, const std::vector<double>& a,
                  const std::vector<double>& b) {
    if (isti(a, b)) return true;
    std::fprintf(stderr, "%s: zbirovi %s se razlikuju\n", motor, kada);
    return false;
}

// Every question answered "Da", nothing shown.
class DaNaSvaPitanja : public Poruke::RukovalacPorukama {
  public:
    int poruka(int, int, const QString&, const QString&) override { return Poruke::IzlazDa; }
    void obavestenje(const QString&, const QString&) override {}
};

// The register's walk over every listed requisition against the raw posting of the same.
bool izmeriSveURobno(const char* motor, SirovaTrebovanja& sirovo, const QSqlDatabase& sirova) {
    DaNaSvaPitanja da;
    // The handler is a local object registered by its address, so it has to be taken off again
    // before this function returns.
    Poruke::postaviRukovaocaPorukama(&da);
    // The session is shared by the whole program; the old value is put back once the register is
    // gone.
    const QString vrsta = sesija().strVrstaDelatnosti;
    sesija().strVrstaDelatnosti = s("TALVE");  // opened without the selection
    QElapsedTimer tm;
    tm.start();
    {
        RegistarTrebovanja f(KodTrebovanja::TREB);
        f.Show();
        f.Prvi();
        // The clock restarts after the register is open and on its first row, so loading the list
        // is not measured. It is read after the inner block ends, which means closing the register
        // does count.
        tm.restart();
        f.KnjizenjeSvihURobno();
    }
    const double nase = double(tm.nsecsElapsed()) / 1e9;
    sesija().strVrstaDelatnosti = vrsta;
    Poruke::postaviRukovaocaPorukama(nullptr);
    tm.restart();
    // The raw side posts the same requisitions again, so the earlier round must have left them
    // unposted in both databases for the totals to match.
    for (int i = 0; i < kTrebovanja; ++i) sirovo.proknjizi(i);
    const double sirovih = double(tm.nsecsElapsed()) / 1e9;
    if (!isteSumeTreb(motor, "posle knjizenja svih", zbiroviTrebovanja(modBaza::cnBaza()),
                      zbiroviTrebovanja(sirova)))
        return false;
    std::printf(
        "  Proknjizi SVE u robno, %d x %d: registar %8.3f s, sirovo %8.3f s: odnos %.2f; "
        "cilj <= 3\n",
        kTrebovanja, kStavkiTrebovanja, nase, sirovih, nase / sirovih);
    return true;
}

// The requisitions from a bill of 300 materials: ours through the procedure, raw the same rows
// with their prices looked up.
bool izmeriSastavnice(const char* motor, const LagerTreb& l, const QSqlDatabase& sirova) {
    // The bill is stated for 2 units while the requisitions below ask for 3, so both sides have to
    // scale each material by 3 / 2.
    SastavniceTrebovanja::Sastavnica b{.zsId = 1, .kolicina = 2};
    // Quantities go from 1.5 to 3.0 and the waste is 0, 5 or 10 percent in turn. Material k = 4
    // gets 2.5 with 5 percent.
    for (int k = 0; k < kLinijaSastavnice; ++k)
        b.materijali.push_back({l.robe[k], 1.5 + (k % 7) * 0.25, double(k % 3) * 5});
    // These hooks hand out the one bill whatever article is asked for, so no bill has to be stored
    // in either database. The second lambda carries its own copy of b; the raw loop reads the
    // original.
    SastavniceTrebovanja::postavi(
        {.sastavnice = [](const QSqlDatabase&, int, int) { return std::vector<int>{1}; },
         .prva = [b](const QSqlDatabase&, int, int, bool) { return std::optional(b); }});
    qint64 nase = 0, sirovo = 0;
    QElapsedTimer tm;
    tm.start();
    // Prepared ahead of the loop, outside both measured intervals.
    QSqlQuery ins(sirova), cena(sirova);
    ins.prepare(
        s("INSERT INTO Stv_Treb (Ztr_Id, Str_Red_Br, Rob_Id, Str_Kolicina, Str_Cena, "
          "Str_Skart) VALUES (?, ?, ?, ?, ?, ?)"));
    cena.prepare(s("SELECT MAX(Slg_Pros_Cen) FROM Stv_Lag WHERE Zlg_Id = ? AND Rob_Id = ?"));
    for (int n = 0; n < kSastavnica; ++n) {
        const int id = kTrebovanja + n + 1;
        const qint64 a = tm.nsecsElapsed();
        clsTrebovanje t;
        const int z = t.Dodaj(l.zlgId, 0, 0, 0, 0, id, s("S"), QDateTime(), {});
        t.NapraviStavkeTrebovanja(z, l.robe[0], 3);
        // One reading closes our interval and opens the raw one, so nothing between the two sides
        // goes unmeasured.
        const qint64 c = tm.nsecsElapsed();
        {
            Transakcija tr(sirova);
            const int zs = Sql::skalar(sirova,
                                       s("INSERT INTO Zag_Treb (Kom_Id, Zlg_Id, Ztr_Red_Br, "
                                         "Ztr_Br_Dok) VALUES (1, :z, :rb, 'S') RETURNING Ztr_Id"),
                                       {{s("z"), l.zlgId}, {s("rb"), id}})
                               .toInt();
            int rb = 0;
            for (const SastavniceTrebovanja::Materijal& m : b.materijali) {
                cena.bindValue(0, l.zlgId);
                cena.bindValue(1, m.robId);
                if (!cena.exec() || !cena.next()) throw Greska(s("Bench"), s("cena"));
                const double pc = cena.value(0).toDouble();
                // Ends the select but leaves it prepared for the next material.
                cena.finish();
                // Waste is added on top of the net quantity. For 2.5 with 5 percent, bruto is
                // 2.625, the line gets 2.625 * 3 / 2 = 3.9375 and its waste part is 0.125 * 3 / 2
                // = 0.1875.
                const double bruto = m.kolicina * (1 + m.skartProcenat / 100);
                // The order must follow the column list of the prepared insert, as the values are
                // bound by position.
                const QVariant v[] = {
                    zs, ++rb, m.robId, bruto * 3 / 2, pc, (bruto - m.kolicina) * 3 / 2};
                for (int k = 0; k < 6; ++k) ins.bindValue(k, v[k]);
                if (!ins.exec()) throw Greska(s("Bench"), s("stavka"));
            }
            tr.Potvrdi();
        }
        nase += c - a;
        sirovo += tm.nsecsElapsed() - c;
    }
    // Takes the bench's bill away again, since the hooks are set through a static call and would
    // outlast this function.
    SastavniceTrebovanja::postavi({});
    // Counts lines of requisitions numbered above kTrebovanja, which leaves out those of the
    // posted ones.
    const auto broj = [](const QSqlDatabase& db) {
        return Sql::skalar(db, s("SELECT COUNT(*) FROM Stv_Treb WHERE Ztr_Id > :n"),
                           {{s("n"), kTrebovanja}})
            .toInt();
    };
    if (broj(modBaza::cnBaza()) != broj(sirova)) {
        std::fprintf(stderr, "%s: stavke iz sastavnice se razlikuju\n", motor);
        return false;
    }
    std::printf(
        "  %d trebovanja x %d stavki iz sastavnice: NapraviStavkeTrebovanja %8.3f s, "
        "sirovo %8.3f s: odnos %.2f\n",
        kSastavnica, kLinijaSastavnice, double(nase) / 1e9, double(sirovo) / 1e9,
        double(nase) / double(sirovo));
    return true;
}

}  // namespace

// Both databases get the same fill, and each measurement continues from the state the previous one
// left. Returns false as soon as one of them fails or its totals differ.
bool izmeriTrebovanja(const char* motor, const std::function<QString(const char*)>& novaBaza) {
    return naDveBaze(motor, novaBaza, "trebovanja", [&](const QSqlDatabase& sirova) {
        bool ok = true;
        const int godina = QDate::currentDate().year();
        const LagerTreb l = napuniTrebovanja(modBaza::cnBaza(), godina);
        const LagerTreb ls = napuniTrebovanja(sirova, godina);
        // Equal ids are a precondition of what follows: izmeriSastavnice uses the ids of our
        // database for the raw one as well.
        if (ls.robe != l.robe || ls.pozicije != l.pozicije)
            throw Greska(s("Bench"), s("sifre se razlikuju"));
        std::optional<SirovaTrebovanja> sirovo;
        sirovo.emplace(sirova, ls, godina);
        const auto sume = [&](const char* kada) {
            return isteSumeTreb(motor, kada, zbiroviTrebovanja(modBaza::cnBaza()),
                                zbiroviTrebovanja(sirova));
        };
        // The order of the three steps matters. The register needs the requisitions unposted
        // again, which the first step leaves behind. The bills come last because they add unposted
        // requisitions and priced lines, which would otherwise join the register's list and the
        // compared totals. A failure skips the steps after it.
        ok = knjiziIRasknjizi({.motor = motor,
                               .dokumenti = "trebovanje",
                               .klasa = "clsTrebovanje",
                               .n = kTrebovanja,
                               .proknjizi =
                                   [](int id) {
                                       int rb = 0;
                                       return clsTrebovanje().Proknjizi(id, rb);
                                   },
                               .rasknjizi = [](int id) { return clsTrebovanje().Rasknjizi(id); },
                               .sirovoProknjizi = [&](int i) { sirovo->proknjizi(i); },
                               .sirovoRasknjizi = [&](int i) { sirovo->rasknjizi(i); },
                               .poKnjizenju = [&] { return sume("posle knjizenja"); },
                               .poRasknjizavanju = [&] { return sume("posle rasknjizavanja"); },
                               .nasa = modBaza::cnBaza(),
                               .sirova = sirova},
                              "500 trebovanja x 20 stavki (zbirovi isti)") &&
             izmeriSveURobno(motor, *sirovo, sirova) && izmeriSastavnice(motor, l, sirova);
        // Releases the prepared statements and the connection handle they hold before control goes
        // back to naDveBaze.
        sirovo.reset();
        return ok;
    });
}

}  // namespace zorel::bench
