// rpt_IR_Fidra: the FIDRA invoice layout. The firm and the buyer above, the lines with the
// price with VAT, and "Ukupan iznos:", "Ukupan rabat:", "Ukupan iznos osnovice", the VAT per
// slot (the lower rate moves up when the higher has no tax) and "Za uplatu:"; the amount in
// words comes from the caller.
#pragma once
#include "data/RecordSet.h"
#include "sales/stampa/TabelaStampe.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rpt_IR_Fidra {

report::Izvestaj napravi(const report::Stope& stope = {18, 8, {}});
// The note hides under 2 characters; then the layout is laid out.
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije);
RecordSet Primer();

}  // namespace zorel::rpt_IR_Fidra
