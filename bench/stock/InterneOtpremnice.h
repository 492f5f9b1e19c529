// Internal dispatches at size: a whole location of 20,000 positions made into one dispatch
// through clsInternaOtpremnica against raw inserts of the same lines, and 1,000 dispatches of
// 20 lines posted into a receiving location and unposted against the same rows written raw.
#pragma once
#include <QString>
#include <functional>

namespace zorel::bench {

// False after a failure (on stderr).
bool izmeriCeoLagerUOtpremnicu(const char* motor,
                               const std::function<QString(const char*)>& novaBaza);
bool izmeriInterneOtpremnice(const char* motor,
                             const std::function<QString(const char*)>& novaBaza);

}  // namespace zorel::bench
