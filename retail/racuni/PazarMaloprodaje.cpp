/*
 * Holds one program-wide callback in a function-local static, constructed on first use, so
 * start-up code can install it at any point.
 */
#include "retail/racuni/PazarMaloprodaje.h"

#include <utility>

namespace zorel::PazarMaloprodaje {
namespace {

Napravi& ugradjen() {
    static Napravi f;
    return f;
}

}  // namespace

Napravi postavi(Napravi f) { return std::exchange(ugradjen(), std::move(f)); }
bool postavljen() { return bool(ugradjen()); }
void napravi(const QDate& dan) {
    if (ugradjen()) ugradjen()(dan);
}

}  // namespace zorel::PazarMaloprodaje
