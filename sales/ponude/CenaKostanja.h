// The cost price of an article from its bill of materials, which production (a folder above
// sales) supplies at start-up; 0 until then.
#pragma once
#include <functional>

namespace zorel::ponude {

// clsSastavnica.DajCenuKostanja: the cost of `kolicina` units.
std::function<double(int robId, double kolicina)> postaviCenuKostanja(
    std::function<double(int robId, double kolicina)> f);
double CenaKostanja(int robId, double kolicina);

}  // namespace zorel::ponude
