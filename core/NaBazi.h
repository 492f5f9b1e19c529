// NaBazi: for its lifetime cnBaza answers on the database of another connection string (on a
// named connection of its own, opened when it is not open on that string) and strKonekcija
// names that database; both come back on every path, errors included. A failed opening throws
// Greska(izvor, greska) and changes nothing.
#pragma once
#include "core/modBaza.h"

#include <QString>
#include <optional>

namespace zorel {

class NaBazi {
  public:
    // zatvoriNaKraju: the named connection is closed when the guard ends (a one-off database);
    // otherwise it stays open for the next guard.
    NaBazi(const QString& ime, const QString& konString, const QString& izvor,
           const QString& greska, bool zatvoriNaKraju = false);
    ~NaBazi();
    NaBazi(const NaBazi&) = delete;
    NaBazi& operator=(const NaBazi&) = delete;

  private:
    static QString otvorena(const QString& ime, const QString& konString, const QString& izvor,
                            const QString& greska);
    QString ime_;
    QString stara_;
    bool zatvori_;
    std::optional<modBaza::NaVezi> veza_;
};

}  // namespace zorel
