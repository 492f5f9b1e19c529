// The client layouts drawn on rpt_IR_Norvo: rpt_IR_Kolmar, rpt_IR_Saltena and rptIR_KreSin,
// one declaration with a table of differences. Norvo's letterhead, buyer and invoice block,
// lines (Saltena without the base column), note and signatures; each kind's own totals with the
// VAT per slot (the captions with the slots' rates), its pictures and hiding rules.
#pragma once
#include "data/RecordSet.h"
#include "sales/stampa/TabelaStampe.h"
#include "sales/stampa/rpt_IR_Norvo.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptIR_Klijent {

enum class Vrsta { Kolmar, Saltena, KreSin };

report::Izvestaj napravi(Vrsta v, const report::Stope& stope = {18, 8, {}});
// Norvo's letterhead rules (always as a firm in the VAT system) with the kind's logo, its
// pictures, short texts hidden, KreSin's amount in words; Kolmar's firm-name size and its
// page number only on an invoice of several pages.
std::shared_ptr<report::StranicaModel> Slozi(Vrsta v, report::Izvestaj& r, const RecordSet& linije,
                                             const rpt_IR_Norvo::Okruzenje& o);
RecordSet Primer();

}  // namespace zorel::rptIR_Klijent
