// Rounding of doubles to n decimals on their decimal value (the shortest decimal that gives
// the double back): 2.345 to two places is 2.34, not the binary 2.34999... rounded up.
// A half goes to the even digit (2.5 to 2, 0.125 to 0.12).
#pragma once

namespace zorel {

double ZaokruziNaParno(double x, int decimala);
// A half away from zero (as SQL rounds).
double ZaokruziOdNule(double x, int decimala);

// A sum of doubles taken on their decimal values (each to 15 significant digits, at most 9
// decimals), as the printed rows add up: 129 times 6.175 is 796.575, not the binary 796.57499...
// that rounds to 796.57.
class DecimalniZbir {
  public:
    void dodaj(double x);
    // The nearest double to the decimal sum.
    double vrednost() const;

  private:
    __int128 jedinice_ = 0;  // of 1e-9
    double van_ = 0;         // values out of the units' range, or not finite
};

}  // namespace zorel
