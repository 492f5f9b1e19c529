/*
 * Turns either typed price of a line into the other by plain arithmetic, with the rate and
 * discount passed in and nothing stored.
 */
#include "stock/nivelacije/CeneNivelacije.h"

#include "core/Zaokruzi.h"
#include "stock/modLager.h"

namespace zorel::nivelacije {

CeneStavke IzBezPDV(double bezPDV, double stopa, double popust) {
    const double neto = bezPDV * (100 - popust) / 100;
    double nova = neto * (100 + stopa) / 100;
    if (stopa > 0) nova = modLager::ZaokruziNaPola(nova);
    return {bezPDV, nova};
}

CeneStavke IzNoveCene(double nova, double bezPDV, double stopa, double popust) {
    const double bez = nova - nova * stopa / (100 + stopa);
    // At 10 % VAT and a 20 % discount, a new price of 110 gives bez 100 and then 125.
    if (popust < 100) bezPDV = ZaokruziNaParno(bez * 100 / (100 - popust), 2);
    return {bezPDV, nova};
}

}  // namespace zorel::nivelacije
