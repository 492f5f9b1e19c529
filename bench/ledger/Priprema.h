// What the ledger benchmarks share: the engines they run on, opening a fresh database as the
// main connection, the generated chart of accounts, the raw multi-row insert used to generate
// data and a message handler that counts what the program would have shown.
#pragma once
#include "core/modOpsti.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

namespace zorel::bench {

inline QString s(const char* t) { return QString::fromLatin1(t); }

// One engine: its name and a function that makes a new, empty database and returns its
// connection string.
struct Motor {
    const char* ime;
    std::function<QString(const char*)> novaBaza;
};

// Opens cnBaza on a new database (schema and seeds applied) as firm 1, user 1; closes it after
// letting go of the caller's handle.
QSqlDatabase otvoriGlavnu(const Motor& m, const char* ime);
void zatvoriGlavnu(QSqlDatabase& db);

// A chart of `n` accounts of the firm with four-digit numbers from 1000 up; ids in order.
std::vector<int> kontniPlan(const QSqlDatabase& db, int komId, int n);

// Seconds since the timer started.
inline double sekundi(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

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

// The measurements of the ledger benchmark; false after a failure (reported on stderr).
bool MeriKnjizenje(const Motor& m, int dokumenata);
bool MeriBrutoBilans(const Motor& m, int stavki);
// The ledger reports and the year-end closing on a year of `stavki` lines.
bool MeriIzvestaje(const Motor& m, int stavki);
// The lines of a year's VAT calculation from four fixture sources of `stavki` lines in all.
bool MeriPDV(const Motor& m, int stavki);

}  // namespace zorel::bench
