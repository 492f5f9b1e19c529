// The goods receipt a dispatch is copied into, installed by the goods-receipt folder at
// start-up (its lines go through PrijemnicaIzPrenosnice's dodajStavku).
#pragma once
#include <QString>
#include <functional>

namespace zorel::PrijemnicaIzOtpremnice {

// A new domestic goods receipt from the firm's own legal person into the location, with the
// note, no person, no producer, no warehouse, with VAT, next ordinal and today's dates: its
// Zup_Id, 0 when it could not be made.
using Nova = std::function<int(int zlgId, const QString& napomena)>;

// Installs (an empty one removes) the receipt and gives back the one it replaced; nothing is
// copied without it.
Nova postavi(Nova n);
const Nova& nova();

}  // namespace zorel::PrijemnicaIzOtpremnice
