// rpt_TIP_Farm_IR: the pharmacy invoice layout, rptIR_Dorazo with these differences: the
// columns "Roba", "Serija - Certifikat" (Sb_Broj) and "Rok" (Sb_Rok_Vazenja) and no bar-code
// or pack column, the discount as the field prints it; the buyer's business unit in the buyer
// block; the cash-discount table of up to eight payment dates with the amount due by each and
// the payment period without discount; the pharmacy's closing clauses and signature block; no
// header and footer pictures, no delivery-address line.
#pragma once
#include "data/RecordSet.h"
#include "sales/stampa/TabelaStampe.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rpt_TIP_Farm_IR {

constexpr int kMestaKasse = 8;
// The right edge of the cash-discount table of n dates, in twips.
int DesnaIvicaKasse(int n);

report::Izvestaj napravi(const report::Stope& stope = {18, 8, {}});
// The cash-discount table fitted to n dates: its box and middle line end at DesnaIvicaKasse,
// the separating lines past the n-th turn white at the left edge.
void PrilagodiKasu(report::Izvestaj& r, int n);
// What rptIR_Dorazo does as its sections format; the table shown when it has a date; then
// laid out.
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const rptIR_Dorazo::Okruzenje& o);
RecordSet Primer();

}  // namespace zorel::rpt_TIP_Farm_IR
