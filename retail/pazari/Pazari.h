// The daily takings within their folder: the status of advance rows, the list read that the
// register's list and the builder share, the ordinal's scope and the start-up registration.
#pragma once
#include "core/RedniBroj.h"
#include "data/RecordSet.h"
#include "retail/pazari/clsPazar.h"

namespace zorel::Pazari {

// The status of the rows of advances the day's retail invoices deducted.
constexpr int kStatusAvansa = 6;

// The firm's daily rows of the location (every location for 0) within the filter, by Paz_Id;
// an error reaches the caller.
RecordSet lista(int zlgId, const UslovPazara& uslov);

// The ordinal's scope: the firm's rows dated in the year; 0 (collecting rows, rows without
// one) is outside the numbering. `pazId` leaves that row out.
RedniBroj::Opseg opsegRednogBroja(int godina, int pazId = 0);

void Registruj();

}  // namespace zorel::Pazari
