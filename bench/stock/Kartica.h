// The stock card at size: the positions as of a period, one article's card and the
// reconstruction of every article of a location, each against its raw counterpart.
#pragma once
#include <QString>
#include <functional>

namespace zorel::bench {

// `novaBaza` gives the connection string of a new, empty database of that name. False after
// a failure (reported on stderr).
bool izmeriKarticu(const char* motor, const std::function<QString(const char*)>& novaBaza);
// Every article of a location reconstructed against the same updates written raw.
bool izmeriRekonstrukciju(const char* motor, const std::function<QString(const char*)>& novaBaza);

}  // namespace zorel::bench
