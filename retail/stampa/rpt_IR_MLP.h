// rpt_IR_MLP and rpt_IR_Komision: the standard and the consignment retail invoice, one
// declaration with a table of differences. The letterhead with its optional logo and the
// accounts after their label, the invoice data and the buyer, the lines, the totals by the
// invoice's own VAT slots, the amount to pay and its words, the remark and the signatures.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StopePdv.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rpt_IR_MLP {

enum class Vrsta { MLP, Komision };

report::Izvestaj napravi(Vrsta v, const report::Stope& stope = {18, 8, {}});
// The report header's handler: "Logo.jpg" of the pictures folder into Picture1 with the
// letterhead at 3465 twips (without it hidden, the letterhead at 500), txtTR 50 twips after
// lblTr and txtTR2 under it; the footer's VAT rows above 0 only; then laid out.
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const QString& slike);

}  // namespace zorel::rpt_IR_MLP
