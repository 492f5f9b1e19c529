/*
 * Finds both database connections at call time: a switchable name selects the main one, an
 * installed function supplies the transfer one.
 */
#include "data/Veze.h"

#include "data/Greska.h"

#include <utility>

namespace zorel::Veze {
namespace {
QString& aktivnaVeza() {
    static QString ime = QLatin1String(kCnBaza);
    return ime;
}
ZaPrenos zaPrenos_;
}  // namespace

QSqlDatabase cnBaza() { return QSqlDatabase::database(aktivnaVeza(), false); }

// The previous name is kept and put back by the destructor, so nested objects must end in reverse
// order.
NaVezi::NaVezi(const QString& ime) : prethodna_(std::exchange(aktivnaVeza(), ime)) {}
NaVezi::~NaVezi() { aktivnaVeza() = prethodna_; }

ZaPrenos postaviVezuZaPrenos(ZaPrenos f) { return std::exchange(zaPrenos_, std::move(f)); }

QSqlDatabase vezaZaPrenos(bool rezervaCnPrenos) {
    if (!zaPrenos_)
        throw Greska(QStringLiteral("Baza"),
                     QStringLiteral("Veza sa bazom za prenos nije zadata."));
    return zaPrenos_(rezervaCnPrenos);
}

}  // namespace zorel::Veze
