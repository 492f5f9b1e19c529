// clsTipUlaznogRacuna: the cost types of incoming invoices (Tipovi_Ulaznih_Racuna), as far as
// the goods invoices use them.
#pragma once
#include "data/DBAccess.h"

#include <QString>

namespace zorel {

class clsTipUlaznogRacuna {
  public:
    // The cost type for non-deductible VAT of the goods-type mark; below 1 when none (or on an
    // error).
    int NadjiNeodbitniTurIdPoOznaci(const QString& strOznaka);

  private:
    DBAccess dba_;
};

}  // namespace zorel
