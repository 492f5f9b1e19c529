// "Stanje zaliha" and "Prodaja/Lager" at size, each against one raw aggregate.
#pragma once
#include <QString>
#include <functional>

namespace zorel::bench {

// The levels with every dimension "Svi" over 200,000 positions and 400,000 warehouse rows, and
// s_Prodaja_Lager over a year of 300,000 movements. False after a failure (on stderr).
bool izmeriZalihe(const char* motor, const std::function<QString(const char*)>& novaBaza);

}  // namespace zorel::bench
