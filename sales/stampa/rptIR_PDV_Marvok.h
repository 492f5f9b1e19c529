// rptIR_PDV_Marvok: the compact VAT invoice layout of TIP 5 and MARVOK, the Marvok kind of
// rptIR_PDV. The firm with its two accounts and banks, the buyer under "Primalac:", the invoice
// data, the lines, "Ukupno" and "Rabat" (only with a discount), the base, the VAT per slot and
// "Za uplatu :" with the amount in words from it.
#pragma once
#include "data/RecordSet.h"
#include "sales/stampa/TabelaStampe.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptIR_PDV_Marvok {

report::Izvestaj napravi(const report::Stope& stope = {18, 8, {}});
// Logo.jpg, else Logo.bmp; MARVOK without the firm's address, phones and e-mail; the shop
// label hidden for a firm's business unit; a bank name over 28 characters moves left by 550.
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const rptIR_Dorazo::Okruzenje& o, bool jedinicaFirme);
RecordSet Primer();

}  // namespace zorel::rptIR_PDV_Marvok
