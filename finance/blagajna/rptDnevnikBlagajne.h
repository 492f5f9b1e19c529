// rptDnevnikBlagajne: the cash journal of one day of one cash desk: the balance at the end of
// the day before, the day's lines (number, document mark, movement kind and note, receipt,
// payout, linked invoices), their sums ("Promet blagajne:"), the day's receipts and payouts and
// the balance at the end of the day, with the firm in the page header.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <QDateTime>
#include <memory>

namespace zorel::report {
class StranicaModel;
}

namespace zorel::rptDnevnikBlagajne {

// The journal rows (Red_Br, Br_Dok, Opis, Ulaz, Izlaz, Racun); a day without lines gives one
// empty row numbered 1.
RecordSet Redovi(const QDate& dan, bool bonova);

// The balances of the journal: the end of the day before, the day's receipts and payouts, the
// end of the day (0 where the balance cannot be read).
struct Stanja {
    QDate prethodniDan;
    double prethodniSaldo = 0, naplaceno = 0, isplaceno = 0, saldo = 0;
};
Stanja ProcitajStanja(const QDate& dan, bool bonova);

report::Izvestaj napravi();
// The layout filled for the day and laid out over its rows.
std::shared_ptr<report::StranicaModel> Slozi(const QDate& dan, bool bonova);
// Into the report viewer.
void Prikazi(const QDate& dan, bool bonova);

}  // namespace zorel::rptDnevnikBlagajne
