// A letter's bank-statement lines, which the statement folder keeps: the letter register asks
// for them here and that folder supplies the answer at start-up. Without it a letter has none
// (a closed set).
#pragma once
#include "data/RecordSet.h"

#include <functional>

namespace zorel::sales::pisma {

// The statement lines that settle the letter: Upl_Id, Ziz_Br_Dok, Ziz_Datum, Upl_Duguje,
// Upl_Potrazuje.
using Izvodi = std::function<RecordSet(int pisId)>;
Izvodi postaviIzvode(Izvodi f);
RecordSet IzvodiPisma(int pisId);

}  // namespace zorel::sales::pisma
