// The booking values of a payroll run under "OP": one row per element code of the run's salaries
// with its run total, then the summary rows "BRUTO" (the gross), "NETO", "POREZ",
// "DOPRINOSI - ZAPOSLENI" (the employee's three contributions) and "DOPRINOSI - POSLODAVAC" (the
// employer's three). Each row is rounded to the cent; the gross is fixed, and what rounding takes
// from its three parts (net, tax, employee contributions) goes to the largest of them.
#pragma once
#include "stock/dokumenti/OpisDokumenta.h"

namespace zorel::payroll {

dokumenti::VrednostiDokumenta KnjizneVrednostiObracuna(const QSqlDatabase& db, int opId);

// The five summary rows from the run totals (unrounded), rounded as above.
struct ZbiroviObracuna {
    double bruto = 0, neto = 0, porez = 0, doprinosiZaposleni = 0, doprinosiPoslodavac = 0;
};
ZbiroviObracuna ZaokruziZbiroveObracuna(const ZbiroviObracuna& z);

}  // namespace zorel::payroll
