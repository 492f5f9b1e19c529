// The retail calculation of a transfer at size: a 500-line transfer printed (its lines, its
// trade-book number in a year of 50,000 book rows, the pages laid out) against the raw queries
// of the same rows.
#pragma once
#include <QString>
#include <functional>

namespace zorel::bench {

// False after a failure (on stderr).
bool izmeriKalkulacijuPrenosnice(const char* motor,
                                 const std::function<QString(const char*)>& novaBaza);

}  // namespace zorel::bench
