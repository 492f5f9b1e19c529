// The stock choosers on a firm of realistic size: the chooser's lists through our layer against
// the same query run raw, and the filter latency per keystroke in the open choosers.
#pragma once
#include <QString>
#include <functional>

namespace zorel::bench {

// `novaBaza` gives the connection string of a new, empty database of that name. False after
// a failure (reported on stderr).
bool izmeriIzbor(const char* motor, const std::function<QString(const char*)>& novaBaza);
// The consignment sign-off list against the card's issues summed raw.
bool izmeriOdjavu(const char* motor, const std::function<QString(const char*)>& novaBaza);

}  // namespace zorel::bench
