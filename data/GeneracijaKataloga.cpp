/*
 * One atomic counter, from 0: a changed value marks what was built earlier as stale.
 */
#include "data/GeneracijaKataloga.h"

#include <atomic>

namespace zorel::Sql {
namespace {
std::atomic<quint64> gGeneracijaKataloga{0};
}  // namespace

quint64 generacijaKataloga() { return gGeneracijaKataloga.load(); }

void novaGeneracijaKataloga() { ++gGeneracijaKataloga; }

}  // namespace zorel::Sql
