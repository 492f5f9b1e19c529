// rpt_TIP_4_IR: the TIP 4 invoice layout (also FISKAL, TIP 5's single print and several client
// values). One header with the firm (with or without logo; none of its lines for "TIP 5", which
// prints on pre-printed paper), the buyer and the invoice; the lines with the price with VAT;
// totals per VAT slot with the advances' VAT taken off, each hidden when zero; "Za uplatu:"
// and the amount in words from it.
#pragma once
#include "data/RecordSet.h"
#include "sales/stampa/TabelaStampe.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rpt_TIP_4_IR {

report::Izvestaj napravi(const report::Stope& stope = {18, 8, {}});
// Logo (Kom_Logo, Logo.bmp, Logo.jpg) and the firm lines' places, the "TIP 5" and "BRENVIK"
// rules, the ordinal hidden from the first advance row, the amount in words; then laid out.
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const rptIR_Dorazo::Okruzenje& o);
RecordSet Primer();

}  // namespace zorel::rpt_TIP_4_IR
