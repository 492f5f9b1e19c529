// rptPlataGodisnja: an employee's salary elements summed over a year or averaged over a period.
// The report header holds the firm, the title (txtNaslov, then txtGodina) and the employee's
// data (txtIme, txtAdresa, txtRadnoMesto, txtRadniStaz, txtStart, txtTR, txtSSS,
// txtKoeficijent); the lines are the element table of rptPlate::NoviRsElemenata (200, with
// Sort). A group line (order above 0, sub-order 0) prints its order and name bold with a bold
// dot; an element line its order, dot and sub-order, its name 500 twips to the right.
#pragma once
#include "ui/report/Izvestaj.h"

namespace zorel::rptPlataGodisnja {

report::Izvestaj rptPlataGodisnja();
void registruj();

}  // namespace zorel::rptPlataGodisnja
