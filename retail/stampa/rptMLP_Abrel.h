// rptMLP_Abrel: the retail invoice of ABREL, HOLMI, BRENVIK and TIP 2. The page header with
// the issuer, the buyer under "Primalac:", the invoice data and the column headings; the lines;
// the base and VAT of the invoice's two slots, "Za uplatu :" with its words, the notes, the
// payment reference and the clauses.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StopePdv.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptMLP_Abrel {

report::Izvestaj napravi(const report::Stope& stope = {18, 8, {}});
// The handlers: a bank name over 28 characters moves lblTekRac, txtTR and txtBanka 550 twips
// left; the words of fldUkupno; the court clause of the firm's municipality (empty: the
// layout's own); then laid out.
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const QString& opstina);

}  // namespace zorel::rptMLP_Abrel
