// rptKIR: the book of issued invoices by VAT columns (data KIR: P1 integer, P2 date, P3 text,
// P4 date, P5 text, P7 to P17 amounts; no P6), landscape. The page header names the firm, the
// print date, txtNaslov, txtInostrani and txtRazdoblje, and the grouped column headings with
// their printed numbers; each record prints its running number and P1 to P17; the report
// footer totals every amount column on two alternating lines ("Sve ukupno:"). The headings of
// the two rated slots (txtStopa1, txtStopa2) may be rewritten by the caller. An empty cell
// prints nothing and counts as nothing.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"
#include "ui/report/StopePdv.h"

namespace zorel::rptKIR {

report::Izvestaj napravi();
// The empty data table with P6 as a text the layout does not print.
RecordSet NoviSkup();
RecordSet Primer();
// The headings of the two rated slots with their real rates (a slot without a rate keeps its
// default).
void PostaviStope(report::Izvestaj& r, const report::Stope& st);

}  // namespace zorel::rptKIR
