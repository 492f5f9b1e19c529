// The foreign-currency invoice layouts, one declaration with a table of differences, each drawn
// on its domestic twin: rptIR_Dorazo_Ino on rptIR_Dorazo; rpt_TIP_4_IR_INO on rpt_TIP_4_IR;
// rpt_IR_Norvo_Ino, rptIR_QZ_Ino, rptIR_KreSin_Ino, rpt_IR_Kolmar_Ino, rptIR_Palmet_Ino and
// rptIRIno on rpt_IR_Norvo. No VAT column and no amount in words (but KOLMAR's); the currency
// beside the amount due ("EUR" until the routine sets it), the export exemption clause in the
// exemption note until the routine writes the invoice's own, and the payment instruction block
// secTekuciRacuni where the kind has one (its headings, bilingual or English, stay
// untranslated). The header objects carry the names the kind's print routine fills.
#pragma once
#include "data/RecordSet.h"
#include "sales/stampa/TabelaStampe.h"
#include "sales/stampa/rptIR_Dorazo.h"
#include "ui/report/Izvestaj.h"

#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptIR_Ino {

enum class Vrsta { Dorazo, QZ, Norvo, Tip4, KreSin, Kolmar, Palmet, Ino };

// The export exemption clause of the VAT law.
extern const QString kOslobodjenje;

report::Izvestaj napravi(Vrsta v, const report::Stope& stope = {18, 8, {}});
// The kind's logo, letterhead moves ("DESNO"), hiding of short texts; then laid out.
std::shared_ptr<report::StranicaModel> Slozi(Vrsta v, report::Izvestaj& r, const RecordSet& linije,
                                             const rptIR_Dorazo::Okruzenje& o);
// A few rows of the kind's data table.
RecordSet Primer(Vrsta v);

}  // namespace zorel::rptIR_Ino
