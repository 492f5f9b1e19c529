// The return's own prints from its register: the formal document on rptPovratnica_Dorazo (the
// return, its supplier, the firm's letterhead and the register's items) and the returns of a
// location and period by tax rate on rptMlpKalkulacije. Both write nothing and show their
// layout in the report viewer.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <QDate>
#include <functional>
#include <optional>

namespace zorel::stampaPovratnice {

// The layout's items from the register's (Sup_ID, Rob_ID, Sup_Red_Br, Rob_Sifra, Rob_Naziv,
// Sb_Broj, Sup_Kolicina, Jm_Oznaka, Sup_Cena, Sup_Prod_Cena), in their order: the code, a blank
// and the name, ", Ser. " and the serial number when there is one.
RecordSet StavkeFormalne(const RecordSet& stavke);
// The formal document filled for the return; none when it names no supplier.
std::optional<report::Izvestaj> Formalna(int zupId);
void StampajFormalno(int zupId, const RecordSet& stavke);

// The location's returns (0: every location) in the period by tax rate, the rows `prolazi`
// keeps; RedBr counts every kept row.
RecordSet PoStopama(int zlgId, const QDate& od, const QDate& doDana,
                    const std::function<bool(const RecordSet&)>& prolazi);
void StampajPoStopama(int zlgId, const QDate& od, const QDate& doDana,
                      const std::function<bool(const RecordSet&)>& prolazi);

}  // namespace zorel::stampaPovratnice
