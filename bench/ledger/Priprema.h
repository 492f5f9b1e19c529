// What the ledger benchmarks share: the engines they run on, opening a fresh database as the
// main connection, the generated chart of accounts, the raw multi-row insert used to generate
// data and a message handler that counts what the program would have shown.
#pragma once
#include "bench/Velicina.h"
#include "core/modOpsti.h"
#include "data/Sql.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>
#include "data/Tekst.h"

struct sqlite3;
struct sqlite3_stmt;

namespace zorel {
class Transakcija;
}

namespace zorel::bench {

// One engine: its name and a function that makes a new, empty database and returns its
// connection string.
struct Motor {
    const char* ime;
    std::function<QString(const char*)> novaBaza;
};

// Runs `meri` on SQLite (files in `folder`) and, when ZOREL_TEST_PG names a server, on
// PostgreSQL (databases made for the run and dropped after it); `motor` non-empty: that engine
// only. The number of engines whose run failed. With `zadrzana` every database of the run is
// that one, kept for later runs: the file "<zadrzana>.db" in the current folder, the server's
// database of that name (made when missing, never dropped).
int naMotorima(const QString& folder, const QString& motor,
               const std::function<bool(const Motor&)>& meri, const QString& zadrzana = {});
// naMotorima in a temporary folder of its own, as a benchmark's exit code: 0 when every
// engine's run succeeded, 1 otherwise (a failure that stops the run is printed).
int izvrsiNaMotorima(const QString& motor, const std::function<bool(const Motor&)>& meri,
                     const QString& zadrzana = {});

// One part of a benchmark: its name for --delovi and its measurement.
struct Deo {
    const char* ime;
    std::function<bool(const Motor&)> meri;
};
// One part run: whether it succeeded; a failure, or what it raised, is printed as "deo X nije
// uspeo" and the caller goes on with the next part.
bool izvrsiDeo(const char* ime, const std::function<bool()>& meri);
// The parts named in `delovi` (every one when it is empty) on one engine; a failed part prints
// "deo X nije uspeo" and the others still run. Whether every part succeeded.
bool izvrsiDelove(const Motor& m, const QStringList& delovi, std::initializer_list<Deo> sviDelovi);

// Opens cnBaza on a new database (schema and seeds applied) as firm 1, user 1; closes it after
// letting go of the caller's handle.
QSqlDatabase otvoriGlavnu(const Motor& m, const char* ime);
void zatvoriGlavnu(QSqlDatabase& db);

// A chart of `n` accounts of the firm with four-digit numbers from 1000 up; ids in order.
std::vector<int> kontniPlan(const QSqlDatabase& db, int komId, int n);

// One line of a posting scheme: its booking element, the new account's number and its side.
struct RedSheme {
    const char* element;
    const char* konto;
    bool duguje;
};
// The firm's posting scheme of the document code, each line summed with the sign "+": the new
// accounts' ids in the lines' order, then the document type's id.
std::vector<int> shemaKnjizenja(const QSqlDatabase& db, const char* kod,
                                const std::vector<RedSheme>& redovi);

// A year of vouchers of firm 1 with `stavki` lines over the accounts; the first hundredth are
// opening-balance vouchers of 1 January. Returns the total debit.
double GenerisiGodinu(const QSqlDatabase& db, int stavki, const std::vector<int>& konta,
                      int godina);

// Seconds since the timer started.
inline double sekundi(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

// One prepared query, every value of every row read and kept: the raw side of a read's ratio.
// On SQLite it runs on the library's own interface, on PostgreSQL on a bare QSqlQuery. The row
// count; `zbir`, when given, gets the sum of that column.
int sirovUpit(const QSqlDatabase& db, const QString& sql, const Sql::Vezivanja& v,
              int zbirKolone = -1, double* zbir = nullptr);
// The same, with `zbirovi` getting the sum of every column.
int sirovUpit(const QSqlDatabase& db, const QString& sql, const Sql::Vezivanja& v,
              std::vector<double>& zbirovi);

// One statement prepared once and run again and again with its values in order (`?` places):
// the raw side of a write's ratio, and of the reads the write needs. On SQLite it runs on the
// library's own interface (bound, stepped, reset), as the program does; on PostgreSQL on a prepared
// QSqlQuery. Each run is counted on the connection as the data layer counts its own, so that the
// plans follow the tables on both sides. A failure throws Greska.
class SirovUpis {
  public:
    SirovUpis(const QSqlDatabase& db, const QString& sql);
    ~SirovUpis();
    SirovUpis(const SirovUpis&) = delete;
    SirovUpis& operator=(const SirovUpis&) = delete;
    // Runs the statement once. The new row's id: SQLite's last rowid, elsewhere the first
    // column of the first row returned (0 when none).
    qint64 izvrsi(std::initializer_list<QVariant> v);
    // Runs a read once: its rows, every value read and kept.
    std::vector<QVector<QVariant>> redovi(std::initializer_list<QVariant> v);

  private:
    QSqlDatabase db_;
    struct Stanje;
    std::unique_ptr<Stanje> st_;
};

// Statements run on connections passed to brojiNaredbe (counted as BrojacNaredbi counts them,
// together with any such counter), for the per-line counts; the counting stays on while the
// connection is open.
extern long gNaredbi;
void brojiNaredbe(const QSqlDatabase& db);

// The raw side of the trial balance: the firm's (:KomId) lines of :Od..:Do summed per account,
// the opening balance (document type 1) apart; debit in column 4.
extern const char* const kSirovBrutoBilans;

// The lean raw side of the trial balance on SQLite, which groups only by sorting every row (a
// cost that grows faster than the rows): the same lines stepped on the library's interface and
// summed per account as read, then the firm's chart in number order, each account with lines
// kept with its sums. Elsewhere the lines grouped by account id alone, then joined to the chart.
// The rows kept; `duguje` gets the total debit.
int sirovBrutoBilansPoKontu(const QSqlDatabase& db, const Sql::Vezivanja& period,
                            double* duguje = nullptr);

// The median of a few timings.
double medijana(std::vector<double> v);

// Rows of `kolona` values inserted through one prepared statement of up to `uNaredbi` rows;
// used only to generate data, never measured.
class VisestrukiUpis {
  public:
    VisestrukiUpis(const QSqlDatabase& db, const QString& tabela, const QStringList& kolone,
                   int uNaredbi = 100);
    ~VisestrukiUpis();
    void dodaj(const std::vector<QVariant>& red);
    void zavrsi();

  private:
    void posalji(int redova);
    QSqlDatabase db_;
    QString tabela_;
    QStringList kolone_;
    int uNaredbi_;
    std::vector<QVariant> red_;
    QSqlQuery puna_;
    bool pripremljena_ = false;
};

// Counts the messages and answers every question with "Ne"; the texts go to stderr.
class BrojacPoruka : public modOpsti::RukovalacPorukama {
  public:
    BrojacPoruka();
    ~BrojacPoruka() override;
    int poruka(int tip, int ikona, const QString& naslov, const QString& tekst) override;
    void obavestenje(const QString& tekst, const QString& naslov) override;
    int broj = 0;
};

// One statement prepared once and run many times with its values bound in order: the raw side
// of a write's ratio. On SQLite it runs on the library's own interface (as the program's
// statements do), elsewhere on a bare QSqlQuery; a failure stops the benchmark.
class SirovaNaredba {
  public:
    SirovaNaredba(const QSqlDatabase& db, const QString& sql);
    ~SirovaNaredba();
    SirovaNaredba(const SirovaNaredba&) = delete;
    SirovaNaredba& operator=(const SirovaNaredba&) = delete;
    // Runs it; its rows are then read with sledeci and vrednost.
    void izvrsi(const std::vector<QVariant>& v);
    bool sledeci();
    QVariant vrednost(int i) const;
    // Its rows let go of before they are all read.
    void zavrsi();

  private:
    sqlite3* h_ = nullptr;
    sqlite3_stmt* st_ = nullptr;
    QSqlQuery q_;
    bool prvi_ = false, red_ = false;
};

// A raw transaction: on SQLite BEGIN IMMEDIATE and COMMIT on the library itself, elsewhere the
// program's guard. Rolled back unless confirmed.
class SirovaTransakcija {
  public:
    explicit SirovaTransakcija(const QSqlDatabase& db);
    ~SirovaTransakcija();
    SirovaTransakcija(const SirovaTransakcija&) = delete;
    SirovaTransakcija& operator=(const SirovaTransakcija&) = delete;
    void Potvrdi();

  private:
    sqlite3* h_ = nullptr;
    bool otvorena_ = false;
    std::unique_ptr<Transakcija> t_;
};

// Counts the statements run on the connection while it lives, for the per-operation counts:
// on SQLite the top-level statements the engine runs (a trigger's own not counted); on
// PostgreSQL the statements sent to the server (each simple query and each execution of a
// prepared one, whether waited for or sent ahead), read from libpq's protocol trace (about 3 %
// of a statement's client time; ZOREL_BENCH_BEZ_TRAGA turns it off). With ZOREL_BENCH_SQL set
// each one is also written to the error output.
class BrojacNaredbi {
  public:
    explicit BrojacNaredbi(const QSqlDatabase& db);
    ~BrojacNaredbi();
    BrojacNaredbi(const BrojacNaredbi&) = delete;
    BrojacNaredbi& operator=(const BrojacNaredbi&) = delete;
    // The counts as they stand now (PostgreSQL's trace is read as its buffer fills).
    void dopuni();
    long broj = 0;
    // PostgreSQL: the exchanges the client waited on (each simple query and each sync).
    long cekanja = 0;

  private:
    void* trag_ = nullptr;  // the connection's trace, which counters on it share
};

// The anchor's line of a posting benchmark: its time per line with a commit per document and in
// one transaction (seconds in all over `linija` lines), ours against it, its statements per line.
void ispisiCevovod(const double nase[2], const double cevovod[2], const long naredbi[2],
                   double linija);

// The measurements of the ledger benchmark; false after a failure (reported on stderr).
bool MeriKnjizenje(const Motor& m, int dokumenata);
bool MeriBrutoBilans(const Motor& m, int stavki);
// The ledger reports and the year-end closing on a year of `stavki` lines.
bool MeriIzvestaje(const Motor& m, int stavki);
// The general ledger overview over a year of `stavki` lines and 3,000 accounts against its raw
// aggregate; the ordinals by date of 5,000 vouchers against one raw bulk update.
bool MeriGlavnuKnjigu(const Motor& m, int stavki);
bool MeriSlaganje(const Motor& m, int naloga);
// The lines of a year's VAT calculation from four fixture sources of `stavki` lines in all.
bool MeriPDV(const Motor& m, int stavki);
// The trade book of one store for a year through clsTK against the raw union query.
bool MeriTK(const Motor& m);
// A firm's month of every document at `obim` times the tests' size from a seed, made and then
// reconciled by the tests' checks; false when it fails or a book disagrees.
bool MeriMesec(const Motor& m, int obim, unsigned seme);

}  // namespace zorel::bench
