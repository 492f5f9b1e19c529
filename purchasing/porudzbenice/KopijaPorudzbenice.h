// The copy of a purchase order with its items (not its closings), in one transaction: the next
// ordinal of the firm in the year of its date and the next free number, both under the
// numbering lock, the items numbered 1, 2, ... in their order, every other column as it stands
// except both confirmations, which a copy has not had.
#pragma once

namespace zorel::KopijaPorudzbenice {

// The new id; 0 after a reported error.
int Kopiraj(int zuporId);

}  // namespace zorel::KopijaPorudzbenice
