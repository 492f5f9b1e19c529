// The OD contribution return PP OD (rptODNovi): one detail line per form line (RedBr, Opis,
// AOP, Ukupno, S_01, S_02, S_03, Racun) in whole dinars; the payer's txtFirma,
// txtMaticniBroj, txtPIB, txtSediste, txtSifraDelatnosti and txtZaMesec, txtDatumIsplate,
// txtVrstaIsplate set by the print.
#pragma once
#include "ui/report/Izvestaj.h"

namespace zorel::rptODNovi {

report::Izvestaj rptODNovi();
void registruj();

}  // namespace zorel::rptODNovi
