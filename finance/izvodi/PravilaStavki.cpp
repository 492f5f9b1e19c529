/*
 * Decides whether an amount typed on one side of a statement line may replace the line's amounts.
 */
#include "finance/izvodi/PravilaStavki.h"

#include <cmath>

namespace zorel::izvodi {
namespace {
constexpr double kPolaCenta = 0.005;
bool jednako(double a, double b) { return std::fabs(a - b) < kPolaCenta; }
}  // namespace

bool PrimiIznos(IznosiStavke& s, bool duguje, double v, bool zatvara) {
    const double stari = duguje ? s.duguje : s.potrazuje;
    const double povezanoOvde = duguje ? s.uplDuguje : s.uplPotrazuje;
    const double povezanoTamo = duguje ? s.uplPotrazuje : s.uplDuguje;
    if (jednako(v, stari)) return false;
    // On a closing line with 100 linked on this side and nothing on the other, 80 is refused, 100
    // or 150 taken.
    if (zatvara && !(jednako(povezanoTamo, 0) && v > povezanoOvde - kPolaCenta)) return false;
    (duguje ? s.duguje : s.potrazuje) = v;
    (duguje ? s.potrazuje : s.duguje) = 0;
    return true;
}

}  // namespace zorel::izvodi
