// Requisitions at size: posting and unposting through clsTrebovanje against the same rows
// written raw, and a requisition's lines made from a bill against the same rows inserted raw.
#pragma once
#include <QString>
#include <functional>

namespace zorel::bench {

// 500 requisitions of 20 lines, posted and unposted one by one; 20 requisitions of 300 lines
// from a bill. False after a failure (on stderr).
bool izmeriTrebovanja(const char* motor, const std::function<QString(const char*)>& novaBaza);
// The requisition register over 50,000 requisitions of a year against the raw query.
bool izmeriRegistarTrebovanja(const char* motor,
                              const std::function<QString(const char*)>& novaBaza);

// The goods-on-loan overview's three lists over 100,000 loan and discharge lines against their
// raw queries.
bool izmeriPregledReversa(const char* motor, const std::function<QString(const char*)>& novaBaza);

}  // namespace zorel::bench
