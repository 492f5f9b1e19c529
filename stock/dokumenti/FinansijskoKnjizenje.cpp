/*
 * Keeps the one installed engine in a function-local static; postavi swaps it out, motor gives it
 * to callers.
 */
#include "stock/dokumenti/FinansijskoKnjizenje.h"

#include <utility>

namespace zorel::FinansijskoKnjizenje {
namespace {
Motor& instalirani() {
    static Motor m;
    return m;
}
}  // namespace

Motor postavi(Motor motor) { return std::exchange(instalirani(), std::move(motor)); }
const Motor& motor() { return instalirani(); }

}  // namespace zorel::FinansijskoKnjizenje
