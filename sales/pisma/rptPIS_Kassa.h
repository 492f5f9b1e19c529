// rptPIS_Kassa: a book letter's printed note, portrait (data Pismo_Racuni: Racun, Osnovica,
// Stopa, Porez, Ukupno, one record per invoice of the table). The report header holds the
// letterheads of the invoices (the header picture secHederSaSlikom, the small-logo Section1,
// the tall-logo Section8, hidden as designed), the firm's legal footer (secDOO), the partner and
// title block (Section7), the description (Section2) and the table heading (secZaglavlje); each
// record prints its invoice under the headings; the report footer holds the column totals
// (secUkupno), the totals text (secUkupnoTekstualno), the VAT notice (secNapomena), the note
// (Section4), the signatures (Section6) and the part the partner signs and returns
// (secDeoZaPartnera); the page footer the footer picture (secFuterStranice).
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
// The texts alone, with the rules of the three text sections (the table's sections untouched).
void Tekstovi(report::Izvestaj& r, const kassaPisma::Kassa& k, const QString& napomena);
// The invoice table's heading, lines and totals hidden (a note without table records).
void BezTabele(report::Izvestaj& r);
// The pictures from the folder, ".bmp" before ".jpg": the header and footer sections hidden
// without theirs, the logos and the partner's frame left empty.
void Slike(report::Izvestaj& r, const QString& folder);

}  // namespace zorel::rptPIS_Kassa
