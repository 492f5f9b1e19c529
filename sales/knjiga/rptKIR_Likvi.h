// rptKIR_Likvi: the book of outgoing invoices with the settlement columns (data KIR_Likvi): per
// row ordinal, number, date, due date, buyer, value, approved by book letters, paid and still
// owed, with the four totals. The firm's name, address and phones come from the active firm;
// the caller sets txtNaslov, txtInostrani and txtRazdoblje. The debtor's block, the
// introduction and the closing block (SectionDuznik, SectionUvod, SectionZaglavlje) are the
// reminder's and the notice's: the plain book leaves them empty.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptKIR_Likvi {

report::Izvestaj napravi();
// The empty data table: Red_Br ... Saldo.
RecordSet NoviSkup();
// Two rows with cents.
RecordSet Primer();

}  // namespace zorel::rptKIR_Likvi
