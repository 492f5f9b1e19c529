// rptPromeneLokacijaOS: the transfer of fixed assets between organisational units ("Prenos OS
// izme|u organizacionih jedinica") over the field definition "Promene_Lokacija_OS": the firm's
// name and address, "Datum {tampe:", the period (txtPeriod), one line per target unit grouped
// by source unit ("Ukupno:" after each), the grand total and the page number. Texts and fields
// are in the 7-bit letters of the layouts.
#pragma once
#include "ledger/izvestaji/Firma.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptPromeneLokacijaOS {

report::Izvestaj napravi(const QString& period, const ledger::izvestaji::PodaciFirme& firma);
// "Od:" dd.mm.yyyy " do: " dd.mm.yyyy.
QString period(const QDate& od, const QDate& do_);
// In Izv_Opsti, modal, over the rows (Oj_Izvor, Oj_Ponor and the three values).
void Prikazi(const QString& period, const RecordSet& redovi);
// The layout registered by name.
void registruj();

}  // namespace zorel::rptPromeneLokacijaOS
