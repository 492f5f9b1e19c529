// rptPrenosnica: the price calculation ("Kalkulacija cena br.") of goods arriving at a retail
// location, landscape: one line per article with quantity, purchase price and value, margin, tax
// and the selling price and value (with the value or the price without tax in one column), the
// sums, the signatures, and in the section secPorezi the tax breakdown Subreport1. Filled by
// the transfer prints and the purchase calculations.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptPrenosnica {

// With the active firm's name and address in txtNaziv and txtAdresa.
report::Izvestaj napravi();
// The design alone (the registry renders it without a firm).
report::Izvestaj izgled();

// The fields of a line as the calculations deliver them, in their order (the purchase price as
// Pros_Cena).
QVector<PoljeDefinicija> PoljaLinije();

void registruj();

}  // namespace zorel::rptPrenosnica
