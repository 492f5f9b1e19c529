// rptEviList: the receiving record sheet of consignment goods ("PRIJEMNO - EVIDENCIONI LIST
// KOMISIONE ROBE BR.", form "Obrazac KR"), landscape: one line per article with the value for
// the supplier, the commission, the tax and the selling price and value. Its header reads the
// active firm's name and address each time it is laid out. Filled by the goods receipt and the
// internal receipt prints, found by name in the report registry.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptEviList {

report::Izvestaj napravi();

// The fields of a line, in their order (shared with the retail calculation and the purchase
// receipt).
QVector<PoljeDefinicija> PoljaLinije();

void registruj();

}  // namespace zorel::rptEviList
