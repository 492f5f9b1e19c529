// The stored amounts of document lines: each rounded to the cent, so that the lines' sums are
// the header's figures.
#pragma once

#include <utility>
#include <vector>

namespace zorel {

// A line's net value and its tax at rate percent each rounded to the cent (half to even), the
// value with tax their sum.
struct IznosiStavke {
    double osnovica = 0;
    double porez = 0;
    double vrednost = 0;
};
IznosiStavke IznosiStavkeNaCent(double neto, double stopa);

// A revenue group's amount with tax and its tax, from the sums of its stored lines (value with
// tax, tax): at a whole-number rate those sums; at a rate with decimals, which the lines take as
// a whole number, the lines' base taxed at the stored rate, to the cent. No tax without imaPorez.
std::pair<double, double> IznosPrihodaGrupe(double vrednost, double porez, double stopa,
                                            bool imaPorez);

// `ukupno` to the cent shared in proportion to `osnove`, each share rounded to the cent; the
// largest share (the first of equal ones) takes what the rounding leaves, so the shares add up
// to `ukupno` to the cent. All 0 when the bases add up to 0.
std::vector<double> RasporediNaCent(double ukupno, const std::vector<double>& osnove);

}  // namespace zorel
