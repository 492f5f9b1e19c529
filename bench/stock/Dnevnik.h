// The journal screen on a year whose journal already holds many rows: its runs posting and
// unposting value corrections against the same writes done raw, and renumbering the year
// against one raw bulk update.
#pragma once
#include <QString>
#include <functional>

namespace zorel::bench {

// `novaBaza` gives the connection string of a new, empty database of that name. False after
// a failure (reported on stderr).
bool izmeriDnevnik(const char* motor, const std::function<QString(const char*)>& novaBaza);

}  // namespace zorel::bench
