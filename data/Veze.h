// The connections the data library works on: the main connection cnBaza (which another open
// connection may stand in for a while) and the transfer database, which the connection module
// opens and installs here at start-up.
#pragma once
#include <QSqlDatabase>
#include <QString>
#include <functional>

namespace zorel::Veze {

inline constexpr const char* kCnBaza = "cnBaza";

QSqlDatabase cnBaza();

// For as long as it lives, cnBaza() answers with another open connection (the connection
// named kCnBaza stays open as it is, its transaction included). Nests.
class NaVezi {
  public:
    explicit NaVezi(const QString& ime);
    ~NaVezi();
    NaVezi(const NaVezi&) = delete;
    NaVezi& operator=(const NaVezi&) = delete;

  private:
    QString prethodna_;
};

// The transfer database; with `rezervaCnPrenos` the transfer connection when none is set.
// Greska when there is none, or before one is installed.
using ZaPrenos = std::function<QSqlDatabase(bool rezervaCnPrenos)>;
ZaPrenos postaviVezuZaPrenos(ZaPrenos f);
QSqlDatabase vezaZaPrenos(bool rezervaCnPrenos);

}  // namespace zorel::Veze
