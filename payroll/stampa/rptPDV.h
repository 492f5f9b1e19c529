// The VAT return form PPPDV: the period (txtOd, txtDo, txtGodina), the payer (txtPIB, txtNaziv,
// txtAdresa) and the figures in whole dinars, rows 1 to 9 (txt001 .. txt009PDV) and row 10
// (txtPDV); filled through its text objects alone.
#pragma once
#include "ui/report/Izvestaj.h"

namespace zorel::rptPDV {

report::Izvestaj napravi();
void registruj();

}  // namespace zorel::rptPDV
