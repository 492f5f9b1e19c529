// modBroj: the fraction of a number and its digits, for printouts and device files.
#pragma once
#include <QString>

namespace zorel::modBroj {

// The number minus its whole part rounded down: from 0 up to but not including 1, so -2.25
// gives 0.75.
double DecimalniDeo(double broj);
// The fraction digits of the number rounded half to even to `decimala` places (7 when below 1):
// 2.25 gives "25", 2.05 "05", a whole number "0" ("00" for 2 places). "x" when the rounding
// carried into the whole part; the caller then adds 1 to it with a fraction of 0.
QString DajDecimale(double broj, int decimala);

}  // namespace zorel::modBroj
