// The posting benchmarks' figures: posting against a raw insert of the same rows, once with a
// commit per document and once with all documents in one transaction.
#pragma once
#include "data/Dijalekt.h"
#include "data/Greska.h"
#include "data/Sql.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

namespace zorel::bench {

struct Merenja {
    double knjizenjePoDokumentu = 0, sirovoPoDokumentu = 0;
    double knjizenjeJedna = 0, sirovoJedna = 0;
};

// A register opened (its Show) and its list rebuilt (Ucitaj), each timed in seconds, with the
// rows it then lists.
struct OtvaranjeRegistra {
    double otvaranje = 0, osvezavanje = 0;
    int redova = 0;
};
template <class Registar>
OtvaranjeRegistra otvoriRegistar(Registar& f) {
    OtvaranjeRegistra o;
    QElapsedTimer tm;
    tm.start();
    f.Show();
    o.otvaranje = double(tm.nsecsElapsed()) / 1e9;
    tm.restart();
    f.Ucitaj();
    o.osvezavanje = double(tm.nsecsElapsed()) / 1e9;
    o.redova = f.brojRedova();
    return o;
}

// Drops a benchmark's PostgreSQL database. An autovacuum worker in it makes FORCE fail for a
// login that is not a superuser (PostgreSQL 15 takes it for another role's process); without
// FORCE the server stops such a worker and waits for it.
inline void obrisiBazu(const QSqlDatabase& admin, const QString& ime) {
    const QString drop = QStringLiteral("DROP DATABASE IF EXISTS ") + Dijalekt::navediTacno(ime);
    try {
        Sql::izvrsi(admin, drop + QStringLiteral(" WITH (FORCE)"));
    } catch (const std::exception&) {
        Sql::izvrsi(admin, drop);
    }
}

// One prepared statement run with its values in order; a failure stops the benchmark.
inline void izvrsiPripremljen(QSqlQuery& q, const std::vector<QVariant>& v) {
    for (size_t i = 0; i < v.size(); ++i) q.bindValue(int(i), v[i]);
    if (!q.exec()) throw Greska(QStringLiteral("Bench"), q.lastError().text());
}

// Whether two sets of totals agree within rounding.
inline bool isti(const std::vector<double>& a, const std::vector<double>& b) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k)
        if (std::fabs(a[k] - b[k]) > 1e-6 * std::max(1.0, std::fabs(a[k]))) return false;
    return true;
}

// Analyses the database's tables; on PostgreSQL its own (the shared catalogues are the
// superuser's).
inline void analiziraj(const QSqlDatabase& db) {
    QSqlQuery q(db);
    if (Dijalekt::motor(db) != Dijalekt::Motor::PostgreSQL) {
        q.exec(QStringLiteral("ANALYZE"));
        return;
    }
    if (q.exec(QStringLiteral("SELECT string_agg(quote_ident(relname), ', ') FROM "
                              "pg_stat_user_tables WHERE schemaname = current_schema()")) &&
        q.next() && !q.value(0).isNull())
        q.exec(QStringLiteral("ANALYZE ") + q.value(0).toString());
}

// A running server's autovacuum keeps the planner's statistics in step with tables that grow;
// its cycle of a minute never comes within a run of seconds. So at each doubling of the
// documents posted, from 64 on, both sides' databases are analysed, outside the timers, as it
// would have done by then.
inline void osveziStatistiku(size_t dokumenata, const QSqlDatabase& nasa,
                             const QSqlDatabase& sirova) {
    if (dokumenata < 64 || (dokumenata & (dokumenata - 1)) != 0) return;
    for (const QSqlDatabase& db : {nasa, sirova})
        if (Dijalekt::motor(db) == Dijalekt::Motor::PostgreSQL) analiziraj(db);
}

// Per pass (a commit per document, one transaction), ours and raw, the first and the last tenth
// of the documents, each without the final commit: whether a line costs more as the data
// grows, within one run and one load.
class Desetine {
  public:
    explicit Desetine(size_t dokumenata)
        : dokumenata_(dokumenata), desetina_(std::max<size_t>(1, dokumenata / 10)) {}
    void dodaj(int prolaz, size_t i, long long nase, long long sirovo) {
        long long* k = i < desetina_                  ? prva_[prolaz]
                       : i >= dokumenata_ - desetina_ ? poslednja_[prolaz]
                                                      : nullptr;
        if (!k) return;
        k[0] += nase;
        k[1] += sirovo;
    }
    void ispisi(int stavkiPoDokumentu) const {
        const double us = double(desetina_) * stavkiPoDokumentu * 1e3;  // ns to us a line
        for (int p = 0; p < 2; ++p)
            std::printf(
                "  %-37s prva / poslednja desetina: knjizenje %.1f / %.1f, sirovo %.1f / %.1f "
                "us/stavci (bez potvrde)\n",
                p == 0 ? "dokument po transakciji," : "sve u jednoj transakciji,",
                double(prva_[p][0]) / us, double(poslednja_[p][0]) / us, double(prva_[p][1]) / us,
                double(poslednja_[p][1]) / us);
    }

  private:
    size_t dokumenata_, desetina_;
    long long prva_[2][2] = {}, poslednja_[2][2] = {};
};

// Per pass (a commit per document, one transaction) the documents in a few rounds of
// consecutive documents, ours and raw timed in turn within each: the min and the median over
// the rounds of each side and of their ratio, so that one slow stretch of the machine's load
// does not make the figure.
class Krugovi {
  public:
    explicit Krugovi(size_t dokumenata, int krugova = 8)
        : dokumenata_(std::max<size_t>(1, dokumenata)),
          krugova_(int(std::min<size_t>(size_t(krugova), dokumenata_))) {
        for (auto& p : k_) p.assign(size_t(krugova_), {0, 0});
    }
    void dodaj(int prolaz, size_t i, long long nase, long long sirovo) {
        auto& k =
            k_[prolaz][std::min<size_t>(i * size_t(krugova_) / dokumenata_, size_t(krugova_ - 1))];
        k.first += nase;
        k.second += sirovo;
    }
    // `prolaza` 1: the first pass alone (a run that commits per document only).
    void ispisi(int stavkiPoDokumentu, int prolaza = 2) const {
        const double us = double(dokumenata_) / krugova_ * stavkiPoDokumentu * 1e3;
        for (int p = 0; p < prolaza; ++p) {
            std::vector<double> n, r, o;
            for (const auto& [a, b] : k_[p]) {
                n.push_back(double(a) / us);
                r.push_back(double(b) / us);
                o.push_back(double(a) / double(std::max(1LL, b)));
            }
            const auto mm = [](std::vector<double> v) {
                std::sort(v.begin(), v.end());
                const size_t h = v.size() / 2;
                return std::pair(v.front(), v.size() % 2 ? v[h] : (v[h - 1] + v[h]) / 2);
            };
            const auto [nMin, nMed] = mm(n);
            const auto [rMin, rMed] = mm(r);
            const auto [oMin, oMed] = mm(o);
            std::printf(
                "  %-37s %d krugova, min / medijana: knjizenje %.1f / %.1f, sirovo %.1f / %.1f "
                "us/stavci, odnos %.2f / %.2f\n",
                p == 0 ? "dokument po transakciji," : "sve u jednoj transakciji,", krugova_, nMin,
                nMed, rMin, rMed, oMin, oMed);
        }
    }

  private:
    size_t dokumenata_;
    int krugova_;
    std::vector<std::pair<long long, long long>> k_[2];
};

// The statements each side ran a line (BrojacNaredbi), per pass.
inline void ispisiNaredbe(const long naredbi[2][2], double stavki) {
    if (naredbi[0][0] + naredbi[1][0] == 0) return;
    std::printf(
        "  naredbi po stavci: knjizenje %.2f / %.2f, sirovo %.2f / %.2f (dokument po "
        "transakciji / jedna transakcija)\n",
        double(naredbi[0][0]) / stavki, double(naredbi[1][0]) / stavki,
        double(naredbi[0][1]) / stavki, double(naredbi[1][1]) / stavki);
}

inline void ispisi(const Merenja& m, double dokumenata, double stavki) {
    const auto red = [&](const char* sta, double sek) {
        std::printf("  %-37s %8.3f s  (%7.3f ms/dokumentu, %6.1f us/stavci)\n", sta, sek,
                    sek / dokumenata * 1e3, sek / stavki * 1e6);
    };
    red("knjizenje, dokument po transakciji:", m.knjizenjePoDokumentu);
    red("sirov upis, dokument po transakciji:", m.sirovoPoDokumentu);
    red("knjizenje, sve u jednoj transakciji:", m.knjizenjeJedna);
    red("sirov upis, sve u jednoj transakciji:", m.sirovoJedna);
    std::printf(
        "  odnos knjizenje / sirov upis: %.2f (dokument po transakciji, cilj <= 1.5), %.2f "
        "(jedna transakcija, cilj <= 3)\n",
        m.knjizenjePoDokumentu / m.sirovoPoDokumentu, m.knjizenjeJedna / m.sirovoJedna);
}

// Documents 1..n posted one by one through ours and raw in turn, checked by `poKnjizenju`, then
// unposted in reverse order and checked by `poRasknjizavanju`; the times of both passes
// printed with their ratios (goal: within 3 times). False when a document of ours failed (on
// stderr) or a check did.
struct KnjizenjeURedu {
    const char* motor;
    const char* dokumenti;  // "prenosnica"
    const char* klasa;      // "clsPrenosnica"
    int n = 0;
    std::function<bool(int id)> proknjizi, rasknjizi;
    std::function<void(int i)> sirovoProknjizi, sirovoRasknjizi;
    std::function<bool()> poKnjizenju, poRasknjizavanju;
    QSqlDatabase nasa, sirova;
};

inline bool knjiziIRasknjizi(const KnjizenjeURedu& k, const char* naslov) {
    bool ok = true;
    qint64 nase[2] = {}, sirovih[2] = {};
    QElapsedTimer tm;
    tm.start();
    for (int i = 0; i < k.n && ok; ++i) {
        const qint64 a = tm.nsecsElapsed();
        if (!k.proknjizi(i + 1)) {
            std::fprintf(stderr, "%s: %s %d nije proknjizen(a)\n", k.motor, k.dokumenti, i + 1);
            ok = false;
        }
        const qint64 b = tm.nsecsElapsed();
        k.sirovoProknjizi(i);
        nase[0] += b - a;
        sirovih[0] += tm.nsecsElapsed() - b;
        osveziStatistiku(size_t(i + 1), k.nasa, k.sirova);
    }
    ok = ok && k.poKnjizenju();
    for (int i = k.n - 1; i >= 0 && ok; --i) {
        const qint64 a = tm.nsecsElapsed();
        if (!k.rasknjizi(i + 1)) {
            std::fprintf(stderr, "%s: %s %d nije rasknjizen(a)\n", k.motor, k.dokumenti, i + 1);
            ok = false;
        }
        const qint64 b = tm.nsecsElapsed();
        k.sirovoRasknjizi(i);
        nase[1] += b - a;
        sirovih[1] += tm.nsecsElapsed() - b;
    }
    ok = ok && k.poRasknjizavanju();
    if (!ok) return false;
    std::printf("%s: %s\n", k.motor, naslov);
    const char* sta[] = {"knjizenje", "rasknjizavanje"};
    for (int p = 0; p < 2; ++p)
        std::printf("  %-15s %s %8.3f s, sirovo %8.3f s: odnos %.2f\n", sta[p], k.klasa,
                    double(nase[p]) / 1e9, double(sirovih[p]) / 1e9,
                    double(nase[p]) / double(sirovih[p]));
    std::printf("  ukupno odnos %.2f; cilj <= 3\n",
                double(nase[0] + nase[1]) / double(sirovih[0] + sirovih[1]));
    return true;
}

}  // namespace zorel::bench

namespace zorel::bench {

// One operation of ours and its raw counterpart timed in turn over `krugova` rounds, the order
// swapped every round, after one run of each to warm up and one counted (the statements each
// runs, SQLite only):
// the min and the median of each side and of their ratio, so that one slow stretch of the
// machine's load does not make the figure. Each side returns the seconds of what it times (its
// set-up between rounds left out).
struct Naizmenicno {
    double nasaMin = 0, nasaMed = 0, sirovaMin = 0, sirovaMed = 0, odnosMin = 0, odnosMed = 0;
    long naredbiNase = 0, naredbiSirove = 0;
    // "  sta: ..." in milliseconds, with the goal.
    void ispisi(const char* sta, double cilj) const {
        std::printf(
            "  %s: min / medijana %.2f / %.2f ms, sirovo %.2f / %.2f ms: odnos %.2f / %.2f "
            "(cilj <= %g); naredbi %ld, sirovo %ld\n",
            sta, nasaMin * 1e3, nasaMed * 1e3, sirovaMin * 1e3, sirovaMed * 1e3, odnosMin, odnosMed,
            cilj, naredbiNase, naredbiSirove);
    }
};
template <class Brojac>
Naizmenicno naizmenicno(const QSqlDatabase& db, int krugova, const std::function<double()>& nasa,
                        const std::function<double()>& sirova) {
    Naizmenicno r;
    nasa();
    sirova();
    {
        const Brojac b(db);
        nasa();
        r.naredbiNase = b.broj;
    }
    {
        const Brojac b(db);
        sirova();
        r.naredbiSirove = b.broj;
    }
    std::vector<double> n, w, o;
    for (int k = 0; k < krugova; ++k) {
        double a, b;
        if (k % 2 == 0) {
            a = nasa();
            b = sirova();
        } else {
            b = sirova();
            a = nasa();
        }
        n.push_back(a);
        w.push_back(b);
        o.push_back(a / std::max(b, 1e-9));
    }
    const auto mm = [](std::vector<double> v, double& mn, double& med) {
        std::sort(v.begin(), v.end());
        const size_t h = v.size() / 2;
        mn = v.front();
        med = v.size() % 2 ? v[h] : (v[h - 1] + v[h]) / 2;
    };
    mm(n, r.nasaMin, r.nasaMed);
    mm(w, r.sirovaMin, r.sirovaMed);
    mm(o, r.odnosMin, r.odnosMed);
    return r;
}
// The seconds `f` takes.
template <class F>
double trajanje(F&& f) {
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

}  // namespace zorel::bench
