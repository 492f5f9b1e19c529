/*
 * Keeps one process-wide cost function, which production installs through postaviCenuKostanja, and
 * CenaKostanja calls it or answers 0 while none is set.
 */
#include "sales/ponude/CenaKostanja.h"

#include <utility>

namespace zorel::ponude {
namespace {
std::function<double(int, double)>& cenaKostanja() {
    static std::function<double(int, double)> f;
    return f;
}
}  // namespace

std::function<double(int, double)> postaviCenuKostanja(std::function<double(int, double)> f) {
    return std::exchange(cenaKostanja(), std::move(f));
}

double CenaKostanja(int robId, double kolicina) {
    return cenaKostanja() ? cenaKostanja()(robId, kolicina) : 0;
}

}  // namespace zorel::ponude
