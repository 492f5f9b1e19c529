#include "retail/racuni/PazarMaloprodaje.h"

namespace zorel::PazarMaloprodaje {
namespace {

Napravi& ugradjen() {
    static Napravi f;
    return f;
}

}  // namespace

void postavi(Napravi f) { ugradjen() = std::move(f); }
bool postavljen() { return bool(ugradjen()); }
void napravi(const QDate& dan) {
    if (ugradjen()) ugradjen()(dan);
}

}  // namespace zorel::PazarMaloprodaje
