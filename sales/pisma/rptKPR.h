// rptKPR: the book of received invoices by VAT columns (data KPR: P1 integer, P2 and P3 dates,
// P4 text, P5 date, P6 text, P8 to P18 and P11a amounts; no P7), landscape. The page header is
// five sections: the title (the firm's name and address, the print date, txtNaslov,
// txtInostrani), txtRazdoblje, txtRazdobljeKnjizenja, secSelekcija with txtSelekcija, and the
// grouped column headings whose printed numbers run 1 to 18 (column 7 shows P8, column 11
// P11a). Each record prints its running number and the fields; the report footer totals every
// amount column on two alternating lines ("Sve ukupno:"). An empty cell prints nothing and
// counts as nothing.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptKPR {

// The amount fields, left to right as printed.
inline constexpr const char* kIznosi[] = {"P8",  "P9",  "P10", "P11", "P11a", "P12",
                                          "P13", "P14", "P15", "P16", "P17",  "P18"};

report::Izvestaj napravi();
// The empty data table with P7 as a text the layout does not print.
RecordSet NoviSkup();
RecordSet Primer();

}  // namespace zorel::rptKPR
