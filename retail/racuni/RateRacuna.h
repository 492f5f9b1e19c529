// What the retail invoice dialog reaches of the instalment plans (clsRata). The instalments are
// kept by a later folder, which installs these at registration; until then an invoice has no
// instalments and nothing is written.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace zorel::RateRacuna {

struct Usluge {
    // Izlistaj: the invoice's instalments with Rata_Id, Rata_Red_Br, Rata_Datum, Rata_Iznos
    // and Placeno; no rows when the call failed.
    std::function<RecordSet(int lngZimId)> izlistaj;
    // Dodaj: the new Rata_Id, 0 or -1 when nothing was added.
    std::function<int(int lngZimId, int redBr, const QDateTime& datum, double iznos,
                      double iznosUDevizi, double kamata, double kamataUDevizi,
                      const QString& napomena)>
        dodaj;
    std::function<bool(int rataId, int redBr, const QDateTime& datum, double iznos,
                       double iznosUDevizi, double kamata, double kamataUDevizi,
                       const QString& napomena)>
        izmeni;
    std::function<bool(int rataId)> brisi;
};

// Installs the services; the ones installed before.
Usluge postavi(Usluge u);
bool postoje();
RecordSet Izlistaj(int lngZimId);
int Dodaj(int lngZimId, int redBr, const QDateTime& datum, double iznos);
bool Izmeni(int rataId, int redBr, const QDateTime& datum, double iznos);
bool Brisi(int rataId);

}  // namespace zorel::RateRacuna
