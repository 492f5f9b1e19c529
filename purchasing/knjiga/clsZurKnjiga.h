// clsZurKnjiga: the incoming invoice book's header class, as far as the goods invoices use it.
#pragma once
#include "data/DBAccess.h"

#include <QDateTime>

namespace zorel {

class clsZurKnjiga {
  public:
    // Totals the invoice's cost split into its header: the value and the tax become the sums
    // of the split's rows; an invoice without a split keeps both. False on an error.
    bool SabiranjeTroskova(int lngZurId);

    // The book's own properties of an invoice, as far as payments set them: its VAT date.
    QDateTime datDatumPDV;
    // Loads them; false when the invoice is missing or the read failed.
    bool PostaviSvojstva(int lngZurId);
    // Writes them back; false on a failure (reported).
    bool Izmeni(int lngZurId);

  private:
    DBAccess dba_;
};

}  // namespace zorel
