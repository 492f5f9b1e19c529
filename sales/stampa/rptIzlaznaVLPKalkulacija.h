// rptIzlaznaVLPKalkulacija: the sales calculation of an outgoing invoice ("Kalkulacija cena
// br."), landscape. The firm, stock location, number, print and posting dates and the basis
// in the header; one row per invoice line in sixteen columns (purchase price and value,
// selling price and value before discount, discount and its amount, net price and value,
// margin, price and value with VAT); "U K U P N O :" with the sums of the quantity and the
// value columns; the signature captions.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptIzlaznaVLPKalkulacija {

report::Izvestaj napravi();
// The calculation table (Red_Br ... Prod_Vrednost) with one line.
RecordSet Primer();

}  // namespace zorel::rptIzlaznaVLPKalkulacija
