#include "sales/ponude/CenaKostanja.h"

#include <utility>

namespace zorel::ponude {
namespace {
std::function<double(int, double)>& cenaKostanja() {
    static std::function<double(int, double)> f;
    return f;
}
}  // namespace

void postaviCenuKostanja(std::function<double(int, double)> f) { cenaKostanja() = std::move(f); }

double CenaKostanja(int robId, double kolicina) {
    return cenaKostanja() ? cenaKostanja()(robId, kolicina) : 0;
}

}  // namespace zorel::ponude
