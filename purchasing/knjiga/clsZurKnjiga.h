// clsZurKnjiga: the incoming invoice book's header class, as far as the goods invoices use it.
#pragma once
#include "data/DBAccess.h"

namespace zorel {

class clsZurKnjiga {
  public:
    // Totals the invoice's cost split into its header: the value and the tax become the sums
    // of the split's rows; an invoice without a split keeps both. False on an error.
    bool SabiranjeTroskova(int lngZurId);

  private:
    DBAccess dba_;
};

}  // namespace zorel
