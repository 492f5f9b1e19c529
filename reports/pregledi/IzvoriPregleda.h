// What the overview screens read from the folders above this one: the retail folder fills the
// margin lists, the finance folder the partners' turnover, at start-up. Until then each gives a
// closed set (an empty list).
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>
#include <QString>
#include <functional>

namespace zorel::pregledi {

// clsZimPlacanja.IzlistajZaradu and IzlistajAnalitikuZarade: their rsLista.
struct IzvorZarade {
    std::function<RecordSet(const QDateTime& od, const QDateTime& do_)> zarada;
    std::function<RecordSet(const QDateTime& od, const QDateTime& do_, int zlgId, bool lager,
                            bool prodaja, int flIdProdavac, bool poKupcima, bool ino)>
        analitika;
};
// clsPLStanje.NajboljiPartneri without pre-invoices and extra condition: its rsLista.
using IzvorPartnera =
    std::function<RecordSet(const QString& tip, const QDateTime& od, const QDateTime& do_)>;

// A later registration replaces the earlier one (tests' stand-ins) and gives it back.
IzvorZarade registrujIzvorZarade(IzvorZarade izvor);
IzvorPartnera registrujIzvorPartnera(IzvorPartnera izvor);

RecordSet Zarada(const QDateTime& od, const QDateTime& do_);
RecordSet AnalitikaZarade(const QDateTime& od, const QDateTime& do_, int zlgId, bool lager,
                          bool prodaja, int flIdProdavac, bool poKupcima, bool ino);
RecordSet NajboljiPartneri(const QString& tip, const QDateTime& od, const QDateTime& do_);

}  // namespace zorel::pregledi
