// The balance prints: rptPLStanje, the partner balances as the screen shows them with the sums
// of the four amounts, and rptDeviznaKartica, the foreign-currency card with its totals per
// currency under it.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptPLStanje {

struct Tekstovi {
    QString tip, interval, predracuni, status, statusRacuna;  // empty: suppressed
};

report::Izvestaj napravi();
// Over the screen's rows (Sifra, Naziv, Mes_Naziv, Adresa, Donos, Duguje, Potrazuje, Stanje,
// Broj_Faktura) in their order.
std::shared_ptr<report::StranicaModel> Slozi(const RecordSet& redovi, const Tekstovi& t);

}  // namespace zorel::rptPLStanje

namespace zorel::rptDeviznaKartica {

report::Izvestaj napravi();
// The card lines and, at the end under "Ukupno:", the totals per currency.
std::shared_ptr<report::StranicaModel> Slozi(const RecordSet& kartica, const RecordSet& zbir,
                                             const QString& tip, const QString& partner);

}  // namespace zorel::rptDeviznaKartica
