// The shortage window of an invoice posting that stock refused: the caller's side of
// clsZir::Proknjizi, which leaves the list and shows nothing.
#pragma once

namespace zorel {

class clsZir;

// Posts the invoice through z.Proknjizi; a refusal for want of stock shows its shortage list
// in the totals window "Nedovoljne kolicine na lageru!".
bool ProknjiziUzPrikazManjka(clsZir& z, int zirId);

}  // namespace zorel
