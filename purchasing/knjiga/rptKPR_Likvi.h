// rptKPR_Likvi: the verification list of incoming invoices (data KPR_Likvi): per invoice its
// ordinal, date, due date, supplier, value with VAT, book approvals, payments and the debt
// left (Saldo), with the four totals ("Sve ukupno:"). The caller sets txtNaslov, txtInostrani
// and txtSelekcija (its section hidden when empty); the firm's name and address come from the
// active firm.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptKPR_Likvi {

report::Izvestaj napravi();
// The empty data table: Red_Br, Datum, Valuta, Dobavljac, Vrednost, Odobreno, Placeno, Saldo.
RecordSet NoviSkup();
// Two rows with cents.
RecordSet Primer();

}  // namespace zorel::rptKPR_Likvi
