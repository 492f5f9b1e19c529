// Rounding of doubles to n decimals on their decimal value (the shortest decimal that gives
// the double back): 2.345 to two places is 2.34, not the binary 2.34999... rounded up.
// A half goes to the even digit (2.5 to 2, 0.125 to 0.12).
#pragma once

namespace zorel {

double ZaokruziNaParno(double x, int decimala);
// A half away from zero (as SQL rounds).
double ZaokruziOdNule(double x, int decimala);

}  // namespace zorel
