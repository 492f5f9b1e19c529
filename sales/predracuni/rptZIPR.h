// The pre-invoice layouts: the invoice layouts they are twins of with the title "Predra~un",
// the validity date on rptZIPR_Dorazo and its general-conditions section, and the pre-invoice
// section rules: short texts hiding their blocks at 5 characters, the due-date label only with a
// date, the "DESNO" moves of the validity date.
#pragma once
#include "data/RecordSet.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptZIPR {

// The fourteen layout names, in their registration order.
QStringList Imena();

// The pre-invoice title on the layout's title object (lblRacun or lblBroj).
void NaslovPredracuna(report::Izvestaj& r);

// rptZIPR_Dorazo with the captions of these VAT slots.
report::Izvestaj Dorazo(const report::Stope& stope);
// The invoice layout's section rules, then the pre-invoice's own.
std::shared_ptr<report::StranicaModel> SloziDorazo(report::Izvestaj& r, const RecordSet& linije,
                                                   const rptIR_Dorazo::Okruzenje& o);

// The layout of the name with the captions of these VAT slots (carrying the name).
report::Izvestaj Napravi(const QString& ime, const report::Stope& stope);

// The layouts in the registry of layouts.
void Registruj();

}  // namespace zorel::rptZIPR
