// The daily takings within their folder: the status of advance rows, the list read that the
// register's list and the builder share, and the start-up registration.
#pragma once
#include "data/RecordSet.h"
#include "retail/pazari/clsPazar.h"

namespace zorel::Pazari {

// The status of the rows of advances the day's retail invoices deducted.
constexpr int kStatusAvansa = 6;

// The firm's daily rows of the location (every location for 0) within the filter, by Paz_Id;
// an error reaches the caller.
RecordSet lista(int zlgId, const UslovPazara& uslov);

void Registruj();

}  // namespace zorel::Pazari
