// rptKnjigaIR: the book of outgoing invoices with the tax breakdown (data KnjigaIRPorez): per
// row ordinal, date, due date, buyer, the amount with VAT (OBRACUNSKA_VREDNOST), the rate, the
// VAT (OBRACUNSKA_VREDNOST_POREZA) and the base (Osnovica: their difference when the VAT is
// above 0, else 0), with the three totals. The caller sets txtNaslov, txtInostrani and
// txtRazdoblje; the firm's name and address come from the active firm.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptKnjigaIR {

report::Izvestaj napravi();
// The empty data table: ZIR_ID ... OBRACUNSKA_VREDNOST_POREZA.
RecordSet NoviSkup();
// Two rows, one without VAT.
RecordSet Primer();

}  // namespace zorel::rptKnjigaIR
