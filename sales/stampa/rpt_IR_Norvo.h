// rpt_IR_Norvo: the TIP 3 invoice layout (also the pre-invoice print). Logo and firm lines, the
// buyer and invoice block, the lines with their base net of discount, the totals from the raw
// value to "Ukupno za uplatu:" with the VAT taken from the advances, the exemption note, the
// delivery and payment texts, two accounts and the signatures. A firm outside the VAT system
// prints no base and VAT lines and says so in the exemption note.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <memory>
#include <vector>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rpt_IR_Norvo {

struct Okruzenje {
    QString slike;                              // pictures folder ("Logo.jpg")
    bool uPDV = true;                           // the active firm is in the VAT system (Pl_PDV)
    QString nazivFirme;                         // for the exemption note outside the VAT system
    QString logo = QStringLiteral("Logo.jpg");  // in the pictures folder
    // The firm lines that move with the logo; the accounts follow the last one.
    std::vector<const char*> redoviFirme = {"txtNaziv", "txtAdresaFirme", "txtTelefonFirme",
                                            "lblTR"};
};
// From the settings and the active firm.
Okruzenje IzSesije();

report::Izvestaj napravi();
// The logo and the firm lines' place, the rules outside the VAT system, the short note and
// foreign-currency line hidden.
void Pripremi(report::Izvestaj& r, const Okruzenje& o);
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const Okruzenje& o);
// A goods row and an advance.
RecordSet Primer();

}  // namespace zorel::rpt_IR_Norvo
