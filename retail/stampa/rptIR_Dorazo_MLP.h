// rptIR_Dorazo_MLP: the retail invoice with tax breakdown and the TAMBERA invoice. The
// letterheads of rptIR_Dorazo (small logo Section1, tall logo Section8), the invoice and buyer
// block with its square picture, the lines, "Ukupno:", the bases and VAT of the two slots for
// the items and for the advances deducted, the VAT difference left to pay, "Za uplatu :" with
// its words, the remark, the instalments and the signatures.
#pragma once
#include "data/RecordSet.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StopePdv.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptIR_Dorazo_MLP {

report::Izvestaj napravi(const report::Stope& stope = {18, 8, {}});
// The sections' handlers: the pictures (bmp before jpg; a missing file draws nothing), the
// words of the amount to pay, the remark hidden under 6 characters, the instalments hidden
// when empty; then laid out.
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const rptIR_Dorazo::Okruzenje& o);

}  // namespace zorel::rptIR_Dorazo_MLP
