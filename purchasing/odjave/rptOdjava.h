// The consignment sign-off layouts: rptOdjava_Holmi, the general one (the firm's letterhead,
// the recipient block under "Primalac:", "PRODAJA NA RATE", the items with their purchase and
// selling values and the totals, the note), and rptOdjava_ZUK, the one made for "FIDRA" (number,
// date, consignor, the items' selling values and their total, the firm's legal footer). Both
// read the item table Odjava_ZUK (PoljaStavki); the formula Prodajna_Vrednost is quantity x
// selling price.
#pragma once
#include "data/RecordSet.h"
#include "ui/report/Izvestaj.h"

namespace zorel::rptOdjava {

QVector<PoljeDefinicija> PoljaStavki();
report::Izvestaj Holmi();
report::Izvestaj ZUK();
void registruj();

}  // namespace zorel::rptOdjava
