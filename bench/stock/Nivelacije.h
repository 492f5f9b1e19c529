// The price-levelling register at size.
#pragma once
#include <QString>
#include <functional>

namespace zorel::bench {

// 10 years of 5,000 levellings (two lines each, cents and fractional quantities): the register
// opened on the current year (every levelling read, filtered in memory) and its list rebuilt,
// against the raw query of the same rows (goal: within 2 times). False after a failure.
bool izmeriRegistarNivelacija(const char* motor,
                              const std::function<QString(const char*)>& novaBaza);

}  // namespace zorel::bench
