// Transfer notes at size: posting and unposting through clsPrenosnica (and internal receipts
// through clsInternaPrijemnica) against the same rows
// written raw, and a year's summary transfers listed through clsZbirnaPrenosnica against one
// raw query.
#pragma once
#include <QString>
#include <functional>

namespace zorel::bench {

// 1,000 transfers of 20 lines into a location at selling prices, each levelling the stock held
// there, posted and unposted one by one. False after a failure (on stderr).
bool izmeriPrenosnice(const char* motor, const std::function<QString(const char*)>& novaBaza);
// The same with 1,000 internal receipts of 20 lines issued from the location at purchase prices.
bool izmeriInternePrijemnice(const char* motor,
                             const std::function<QString(const char*)>& novaBaza);
// A year of summaries (four pairs of locations a day) over their transfers' lines.
bool izmeriZbirnePrenosnice(const char* motor, const std::function<QString(const char*)>& novaBaza);

// The transfer register over 10 years of 5,000 transfers: opening and rebuilding against the
// raw list query, and posting 1,000 listed transfers against posting them directly.
bool izmeriRegistarPrenosnica(const char* motor,
                              const std::function<QString(const char*)>& novaBaza);

}  // namespace zorel::bench
