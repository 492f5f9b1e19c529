#include "stock/dokumenti/FinansijskoKnjizenje.h"

namespace zorel::FinansijskoKnjizenje {
namespace {
Motor& instalirani() {
    static Motor m;
    return m;
}
}  // namespace

void postavi(Motor motor) { instalirani() = std::move(motor); }
const Motor& motor() { return instalirani(); }

}  // namespace zorel::FinansijskoKnjizenje
