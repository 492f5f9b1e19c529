// The booking values of a stock document that moves goods at a purchase and a selling price:
// "ROBA - NABAVNA VREDNOST" and "ROBA - PRODAJNA VREDNOST", each the sum of its lines' whole
// values rounded to the cent once, as the stock positions take them, booked to the document's
// location; a scheme booking the two against each other
// with the margin between them balances by construction.
#pragma once
#include "stock/dokumenti/OpisDokumenta.h"

namespace zorel::dokumenti {

// `zaglavlje`: a fixed SELECT of the location (one column) of the header bound as :Id;
// `stavke`: a fixed SELECT of quantity, purchase price and selling price of its lines (:Id).
// Nothing when the header is gone.
VrednostiDokumenta vrednostiRobe(const QSqlDatabase& db, int id, const QString& zaglavlje,
                                 const QString& stavke);

}  // namespace zorel::dokumenti
