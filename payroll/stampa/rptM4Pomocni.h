// The M-4 auxiliary lists, landscape. rptM4Pomocni: one employee's elements (the rows of
// clsStavkePlata_BUS::IzlistajM4Pomocni) with their posted dinars per month and for the year,
// the month totals in the report footer; a main element (order above 0, sub-order 0) prints its
// order bold without the dot, any other row the order, txtTacka and the sub-order, its txtNaziv
// 500 twips to the right. rptM4PomocniZbirni: per person (the summary's rows,
// payroll/plate/M4PomocniZbirni.h) its txtNaziv and the lines "Bruto:", "Neto:", "PIO:",
// "Bruto (naknada):" and "PIO (naknada):" over the months and "Ukupno", totals in the footer.
#pragma once
#include "ui/report/Izvestaj.h"

namespace zorel::rptM4Pomocni {

// txtFirma, txtMaticniBroj, txtGodina, txtIme, txtAdresa, txtRadnoMesto, txtRadniStaz,
// txtStart, txtTR, txtSSS, txtKoeficijent.
report::Izvestaj rptM4Pomocni();
// txtFirma, txtMaticniBroj, txtGodina.
report::Izvestaj rptM4PomocniZbirni();
void registruj();

}  // namespace zorel::rptM4Pomocni
