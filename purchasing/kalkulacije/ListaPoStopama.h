// The list of a location's calculations by tax rate ("Lista kalkulacija", rptMlpKalkulacije)
// and the print of one calculation on rptPrenosnica, both from the calculation browser.
#pragma once
#include "data/RecordSet.h"

#include <QDate>
#include <QString>
#include <functional>

namespace zorel::kalkulacijaUR {

// The report's rows (RedBr, Datum, Osnov, Nabavna_Vrednost, RuC, Prodajna_Vrednost_Bez_PDV,
// Poreska_Stopa, Iznos_Poreza, Prodajna_Vrednost) from IzlistajPoStopama's rows that `prolazi`
// keeps, those dated in the period; the running number counts every row of the browser's year
// (in the period or not; godina 0: every row kept); grouped by rate, in the list's order within
// a rate.
RecordSet ListaPoStopama(const RecordSet& poStopama, int godina, const QDate& od,
                         const QDate& doDana,
                         const std::function<bool(const RecordSet&)>& prolazi = {});

// Asks for the period (Izb_Dana); a cancelled choice prints nothing.
void StampajListuPoStopama(int zlgId, const QString& lager, int godina,
                           const std::function<bool(const RecordSet&)>& prolazi = {});

// One calculation of the browser: its lines on rptPrenosnica without the tax breakdown.
void StampajKalkulaciju(const RecordSet& linije, int broj, const QDateTime& datum,
                        const QString& osnov, const QString& lager);

}  // namespace zorel::kalkulacijaUR
