// The M-4 statement on paper: rptM4, the single form of one insured person, and rptM4K, the
// landscape list of 20 numbered lines a page. The caller's texts are 7-bit report letters
// (okvirStampe::UYu), the list's data Unicode; the boxes of a number are filled from the right.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

#include <QString>

namespace zorel::rptM4 {

report::Izvestaj rptM4();
report::Izvestaj rptM4K();
void registruj();

// 480000.5 with 10 places for the whole part: "0000480000,50"; empty for an empty value.
QString IznosM4(const QVariant& v, int cifara);
// The single form of the register's current row (fields of payroll::NoviRsM4) with the active
// firm's data; the kind of insured person from the row, the "/SP" mark from the register
// (`osnivaci`), the registration number as the caller chose it (founders: the health one).
report::Izvestaj PripremiM4(const RecordSet& red, int godina, bool osnivaci,
                            const QString& registarskiBroj, const RecordSet& pravnoLice);
// The list layout and its rows: the register's rows, then the blank numbered lines up to a
// full page (Staz_Meseci and Staz_Dani -1).
report::Izvestaj PripremiM4K(int godina, bool osnivaci, const QString& registarskiBroj,
                             const RecordSet& pravnoLice);
RecordSet RedoviM4K(RecordSet& redovi);

}  // namespace zorel::rptM4
