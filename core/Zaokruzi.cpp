#include "core/Zaokruzi.h"

#include <cfenv>
#include <cmath>

namespace zorel {
namespace {
double stepen10(int n) {
    static const double t[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12,
                               1e13, 1e14, 1e15};
    return (n >= 0 && n < 16) ? t[n] : std::pow(10.0, n);
}
}  // namespace

// Past 2^52 a double has no fraction left at that scale: it is already rounded, and scaling
// it would only overflow or lose its last digit.
constexpr double kBezRazlomka = 4503599627370496.0;

double ZaokruziNaParno(double x, int decimala) {
    if (!std::isfinite(x)) return x;
    const double f = stepen10(decimala);
    const double s = x * f;
    if (std::fabs(s) >= kBezRazlomka) return x;
    double r = std::floor(s);
    const double ostatak = s - r;
    if (ostatak > 0.5 || (ostatak == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    return r / f;
}

double ZaokruziOdNule(double x, int decimala) {
    if (!std::isfinite(x)) return x;
    const double f = stepen10(decimala);
    if (std::fabs(x * f) >= kBezRazlomka) return x;
    return std::round(x * f) / f;
}

}  // namespace zorel
