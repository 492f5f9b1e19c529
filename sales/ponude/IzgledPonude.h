// The printed offer's layouts. rptPonuda_Dorazo: the invoices' letterheads, the activity and
// legal-footer lines, the buyer and offer block, the lines over the data table "Ponuda" with the
// price after discount, the totals and the note, the signature, the footer picture.
// rptPonuda_Kresin and rptPonuda_Ramin: one letterhead with the firm's data, the buyer block, the
// lines and the totals. rpt_Ponuda_Norvo: the TIP 3 invoice layout's firm and buyer block over
// the invoices' line table with the offer's totals. The data is Unicode (fields are not YUSCII).
#pragma once
#include "data/RecordSet.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::izgledPonude {

// The invoices' environment with the ISO mark of "PON".
rptIR_Dorazo::Okruzenje IzSesije();

// The line table "Ponuda" of rptPonuda_Dorazo and rptPonuda_Kresin.
RecordSet NovaTabela();
// A goods line at 20 % with a discount and one at 10 %.
RecordSet Primer();
// The invoices' IR_Stampa_PDV sample for rpt_Ponuda_Norvo.
RecordSet PrimerNorvo();

namespace dorazo {
report::Izvestaj napravi();
// The section handlers: pictures (a missing file never fails the print), the "DESNO" moves,
// the label of a note shorter than 6 characters hidden, txtUkupno from the lines.
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const rptIR_Dorazo::Okruzenje& o);
}  // namespace dorazo

namespace kresin {
report::Izvestaj napravi();
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const rptIR_Dorazo::Okruzenje& o);
}  // namespace kresin

namespace norvo {
report::Izvestaj napravi();
// The logo and the firm lines' place; the note and its label hidden when the trimmed note is
// shorter than 2 characters.
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const QString& slike);
}  // namespace norvo

}  // namespace zorel::izgledPonude
