// The stock positions as of a period from the card over 20 locations against one raw aggregate.
#pragma once
#include <QString>
#include <functional>

namespace zorel::bench {

// `novaBaza` gives the connection string of a new, empty database of that name. False after
// a failure (reported on stderr).
bool izmeriKarticu(const char* motor, const std::function<QString(const char*)>& novaBaza);

}  // namespace zorel::bench
