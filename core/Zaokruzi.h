// Rounding of doubles to n decimals: a half goes to the even digit (2.5 to 2, 0.125 to 0.12).
#pragma once

namespace zorel {

double ZaokruziNaParno(double x, int decimala);
// A half away from zero (as SQL rounds).
double ZaokruziOdNule(double x, int decimala);

}  // namespace zorel
