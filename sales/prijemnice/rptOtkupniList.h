// rptOtkupniList: the purchase receipt for agricultural and forestry products bought from a
// farmer ("OTKUPNI LIST - PRIZNANICA broj "): the purchaser, its responsible person and the
// farmer over one line per product with the VAT compensation, the farmer's statement and the
// signatures. Its rows have the fields of the record sheet's lines.
#pragma once
#include "ui/report/Izvestaj.h"

namespace zorel::rptOtkupniList {

report::Izvestaj napravi();
void registruj();

}  // namespace zorel::rptOtkupniList
