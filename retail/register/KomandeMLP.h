// The retail receipt register's posting and checking rules without widgets: whether the
// payment rows cover the value, the receipts of a period whose payments do not, and the
// printout a receipt gets.
#pragma once
#include "data/RecordSet.h"

#include <QDateTime>

namespace zorel::MlpKomande {

// The sum of the receipt's payment rows (Zrp_Iznos), in one read; 0 without any.
double ZbirPlacanja(int zimId);
// The payments' sum and the value, each rounded to 2 decimals, agree.
bool PlacanjaSlazu(double vrednost, double placeno);

// The active firm's receipts dated within the period (an unset bound sets no limit) that have
// payment rows whose sum differs from the value at 2 decimals: Naziv (number, a blank and the
// date "dd.mm.yyyy") and Razlika (value less payments), by date and ordinal.
RecordSet KontrolaPlacanja(const QDateTime& od, const QDateTime& doDatuma);

// Whether any line of the receipt is taken from a consignment stock location.
bool ImaKomisionuStavku(const RecordSet& stavke);

}  // namespace zorel::MlpKomande
