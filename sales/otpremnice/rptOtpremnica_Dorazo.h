// rptOtpremnica_Dorazo: the letterhead layout of the delivery notes (field set
// Otpremnica_Stampa_Komision). The header picture, the wide letterhead Section1 and the tall one
// Section8 (hidden as designed), the legal footer and the activity text (hidden as designed),
// the title and buyer band Section7, the lines with their rules, the totals without and with
// the discount, the tax section secPorez (hidden), the note, the signatures and the footer
// picture. Pripremi does what the layout's sections do as they print.
#pragma once
#include "data/RecordSet.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptOtpremnica_Dorazo {

report::Izvestaj napravi();
// Pictures (a missing file never fails the print), the ISO mark (hidden when empty), the
// "DESNO" moves, whole quantities for vrstaDelatnosti "KNJIZARA" and the note band's rules.
void Pripremi(report::Izvestaj& r, const rptIR_Dorazo::Okruzenje& o,
              const QString& vrstaDelatnosti);
std::shared_ptr<report::StranicaModel> Slozi(report::Izvestaj& r, const RecordSet& linije,
                                             const rptIR_Dorazo::Okruzenje& o,
                                             const QString& vrstaDelatnosti);
// The price columns and totals shown, or hidden with the quantity and unit moved into their
// place and the description 3000 wider.
void PrikaziCene(report::Izvestaj& r, bool cene);
// The print recordset's columns (empty): So_Red_Br, So_Opis, So_Kolicina, JM_Oznaka,
// So_Prod_Cena, So_Rabat, So_Vrednost.
RecordSet NoviSkup();
RecordSet Primer();

}  // namespace zorel::rptOtpremnica_Dorazo
