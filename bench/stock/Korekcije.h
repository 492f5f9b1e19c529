// A shortage at size: posting and unposting through its class, every line levelled, against
// the same rows written raw in one transaction.
#pragma once
#include <QString>
#include <functional>

namespace zorel::bench {

// A 5,000-line shortage on a location at selling prices, each line leaving at another selling
// price than its position's. False after a failure (on stderr).
bool izmeriManjak(const char* motor, const std::function<QString(const char*)>& novaBaza);
// The shortage register over 50,000 shortages against the raw query of the same rows.
bool izmeriRegistarManjka(const char* motor, const std::function<QString(const char*)>& novaBaza);
// The book of issued invoices of 10,000 shortages against the raw queries of the same rows.
bool izmeriKIRManjka(const char* motor, const std::function<QString(const char*)>& novaBaza);

}  // namespace zorel::bench
