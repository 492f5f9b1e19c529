// The booking values of a payroll run under "OP": one row per element code of the run's salaries
// with its run total, then the summary rows "BRUTO" (the gross), "NETO", "POREZ",
// "DOPRINOSI - ZAPOSLENI" (the employee's three contributions) and "DOPRINOSI - POSLODAVAC" (the
// employer's three). Each salary's figures are rounded to the cent and then added up, so the net
// is what the workers are paid; per salary the gross and the net are fixed, and what rounding
// takes from the gross's parts goes to the larger of the tax and the employee contributions; the
// employer's contributions are its three as the salary shows each.
#pragma once
#include "stock/dokumenti/OpisDokumenta.h"

namespace zorel::payroll {

dokumenti::VrednostiDokumenta KnjizneVrednostiObracuna(const QSqlDatabase& db, int opId);

// The five summary rows of one salary from its figures (unrounded), rounded as above.
struct ZbiroviObracuna {
    double bruto = 0, neto = 0, porez = 0, doprinosiZaposleni = 0, doprinosiPoslodavac = 0;
};
ZbiroviObracuna ZaokruziZbiroveObracuna(const ZbiroviObracuna& z);

}  // namespace zorel::payroll
