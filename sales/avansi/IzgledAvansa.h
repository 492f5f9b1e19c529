// The advance invoice layouts beside their invoice twins: one line table IR_Stampa_PDV without
// advance rows, the totals in the report footer with the advance's own VAT slots (the higher
// rate first, captions with the real rates), txtDatumiUplata and txtZaUplatu for the payments
// received, the stationery pictures. Pripremi does what a layout does as its sections format.
#pragma once
#include "data/RecordSet.h"
#include "sales/stampa/TabelaStampe.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::izgledAvansa {

// What the layouts read besides their data and texts.
struct Okruzenje {
    QString slike;          // pictures folder
    QString komLogo;        // the firm's own logo file
    QString isoOznaka;      // of document type "AIR"
    QString pozicijaKupca;  // "POZICIJA KUPCA NA FAKTURI"
    bool blnCirilica = false;
};
Okruzenje IzSesije();

// rptIR_Dorazo_Avansni: letterheads (small and tall logo), the buyer and document block, the
// lines with the price after discount, the totals with "Za uplatu" and the amount in words
// from its own total, the note, the signature and the page number.
namespace dorazo {
report::Izvestaj napravi(const report::Stope& stope);
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Okruzenje& o);
}  // namespace dorazo

// rpt_TIP_4_AIR: the letterhead on every page, the buyer, the lines with the price with VAT,
// the totals, the validity texts.
namespace tip4 {
report::Izvestaj napravi(const report::Stope& stope);
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Okruzenje& o);
}  // namespace tip4

// rpt_IR_Norvo_Avansni: the firm and document block, the lines, the totals.
namespace norvo {
report::Izvestaj napravi(const report::Stope& stope);
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Okruzenje& o);
}  // namespace norvo

// rpt_IR_Avansni_Kolmar: the firm with its business unit, the lines, the totals whose second
// VAT line moves up when the first is empty, the page number unless it is one page.
namespace kolmar {
report::Izvestaj napravi(const report::Stope& stope);
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Okruzenje& o);
}  // namespace kolmar

// rptIR_PDV_Avansni: the letterhead with the e-mail split at its "@", the buyer, the lines
// without discount, the totals; a long bank name moves the account line left.
namespace pdv {
report::Izvestaj napravi(const report::Stope& stope);
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Okruzenje& o);
}  // namespace pdv

}  // namespace zorel::izgledAvansa
