// The asset card's rows (rsZ of F_OS_Kartica, the data of rptOSKartica) from the movements that
// s_OS_Kartica delivers, each with its own change (kind 1 the starting row, 2 depreciation, 3 an
// activity, 4 a location change): Red_Br 1, 2, ..., the description shown in Unicode letters,
// the running quantity (Stanje) and, after each row, the present value (Trenutna_Vrednost). A
// depreciation row shows the purchase and written-off values before it; a movement row shows
// depreciation 0 but subtracts what it delivers.
#pragma once
#include "data/RecordSet.h"

namespace zorel::assets {

RecordSet NapuniKarticu(const RecordSet& ulaz);

}  // namespace zorel::assets
