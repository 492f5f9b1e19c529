// The calculation printouts of the stock documents that move goods between the firm's
// locations: transfers, internal dispatches and internal receipts, on the incoming invoices'
// layouts (the retail price calculation rptPrenosnica and the wholesale rptUlaznaVLPKalkulacija)
// and their line builders. Each reads its document, fills the layout's named objects and hands
// the laid-out report to the viewer; a document that cannot be read prints nothing, nothing is
// written.
#pragma once
#include "data/RecordSet.h"

#include <QString>

namespace zorel::kalkulacijaPrenosa {

// A transfer's calculation: refused with a warning for a member of a summary transfer, else
// the wholesale one for a wholesale destination and the retail one for any other.
void KalkulacijaPrenosnice(int zprenId);
void MaloprodajnaPrenosnice(int zprenId);
void VeleprodajnaPrenosnice(int zprenId);
// The retail calculation of an internal dispatch; nothing without lines.
void MaloprodajnaInterneOtpremnice(int zioId);
void MaloprodajnaInternePrijemnice(int zipId);
// The wholesale calculation of an internal receipt: the older form for a receipt dated before
// 2010 (no selling prices without VAT, no VAT on top, no tax breakdown).
void VeleprodajnaInternePrijemnice(int zipId);

// A transfer's line name: the name with ":" and the old code when it has one; under the layout
// value "MARVOK" the group, "; ", a line break (drawn as one) and the name.
QString NazivPrenosa(const RecordSet& kalkulacija, const QString& tipIR);
// The retail lines of a dispatch's items (clsInternaOtpremnica::IzlistajStavke): the selling
// price with tax from the price without it at the line's rate, the value at that price, the tax
// within the value and the margin between the value less tax and the purchase value.
RecordSet LinijeInterneOtpremnice(const RecordSet& stavke);

// The stock registers' calculation prints by document code.
void Registruj();

}  // namespace zorel::kalkulacijaPrenosa
