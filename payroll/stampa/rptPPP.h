// The four parts of the yearly PPP form (portrait): part I the payer (text objects and their
// one-character boxes), parts II and III the recipients (one detail row each, the numbers in
// boxes), part IV the legal-person recipients, always blank. Boxes are numbered from the right:
// box 1 holds the last character.
#pragma once
#include "ui/report/Izvestaj.h"

namespace zorel::rptPPP {

report::Izvestaj rptPPP_1();
report::Izvestaj rptPPP_2();
report::Izvestaj rptPPP_3();
report::Izvestaj rptPPP_4();
// The yearly certificate of each income recipient (payroll/stampa/PotvrdaPPP.h's rows), one a
// page: txtPoreskaGodina, txtDan, txtGodina; "Broj:" the row's running number.
report::Izvestaj rptPPP_Pojedinacni();

// Part I's boxes from their source text objects (blank or "0" fill as the form wants), the
// sources hidden.
void Section1_Format(report::Izvestaj& r);

void registruj();
void registrujPojedinacni();

}  // namespace zorel::rptPPP
