// clsUlaznaKalkulacija: the purchase calculations of incoming goods invoices.
#pragma once

namespace zorel {

class clsUlaznaKalkulacija {
  public:
    // Numbers the purchase calculations of the current year when no document of the active
    // firm has a calculation number yet. There are no purchase documents yet: nothing to number.
    void NapuniRbrAkoTreba();
};

}  // namespace zorel
