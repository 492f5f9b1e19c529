// The stocktaking at size: the take-over from a location, the count sheet opened and the
// shortage made from a count, each against the same rows written or read raw.
#pragma once
#include <QString>
#include <functional>

namespace zorel::bench {

// A location of 20,000 positions taken over into a stocktaking, its sheet opened on the
// 20,000 lines and "Napravi manjak" over them. False after a failure (on stderr).
bool izmeriPopis(const char* motor, const std::function<QString(const char*)>& novaBaza);

}  // namespace zorel::bench
