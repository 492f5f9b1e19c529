// The compact VAT invoice layouts: rptIR_PDV, rptIR_PDV_Fiskal, rptIR_PDV_Marvok,
// rptIR_PDV_Tisen and rptIR_Velmarta, one declaration with a table of differences. The firm with
// its accounts and banks, the buyer under "Primalac:", the invoice data, the lines, the totals of
// the kind (VAT per slot, captions with the slots' rates), the amount in words from the amount
// due, the note and the signatures.
#pragma once
#include "data/RecordSet.h"
#include "sales/stampa/TabelaStampe.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptIR_PDV {

enum class Vrsta { PDV, Fiskal, Marvok, Tisen, Velmarta };

report::Izvestaj napravi(Vrsta v, const report::Stope& stope = {18, 8, {}});
// The kind's logo and letterhead rules, the long bank name moved left by 550, the amount in
// words; then laid out. jedinicaFirme: the firm's business unit (Marvok's shop label).
std::shared_ptr<report::StranicaModel> Slozi(Vrsta v, report::Izvestaj& r, const RecordSet& linije,
                                             const rptIR_Dorazo::Okruzenje& o,
                                             bool jedinicaFirme = false);
// A goods row and an advance at its rate.
RecordSet Primer();

}  // namespace zorel::rptIR_PDV
