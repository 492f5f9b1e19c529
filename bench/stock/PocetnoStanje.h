// The opening stock at size: posting and unposting through clsZPS, and the making of a year's
// opening stock from the card, each against the same writes done raw in one transaction.
#pragma once
#include <QString>
#include <functional>

namespace zorel::bench {

// A 20,000-line opening stock posted and unposted, and s_Zag_Ps_Napravi for 20,000 articles
// over 200,000 card rows. False after a failure (on stderr).
bool izmeriPocetnoStanje(const char* motor, const std::function<QString(const char*)>& novaBaza);

}  // namespace zorel::bench
