// rptPIS_Kassa: a book letter's printed note, portrait (data Pismo_Racuni: Racun, Osnovica,
// Stopa, Porez, Ukupno, one record per invoice of the table). The report header holds the
// partner and title block (Section7), the description (Section2) and the table heading
// (secZaglavlje); each record prints its invoice under the headings; the report footer holds
// the column totals (secUkupno), the totals text (secUkupnoTekstualno), the VAT notice
// (secNapomena), the note (Section4) and the signatures (Section6).
#pragma once
#include "data/RecordSet.h"
#include "sales/pisma/KassaPisma.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptPIS_Kassa {

report::Izvestaj napravi();
RecordSet NoviSkup();
RecordSet Primer();
// The note's texts into the layout and its table into a record set: a description, totals
// text or note under 6 characters hides its section; without a table record the table's
// sections are hidden and one empty record stands in.
RecordSet Popuni(report::Izvestaj& r, const kassaPisma::Kassa& k, const QString& napomena);

}  // namespace zorel::rptPIS_Kassa
