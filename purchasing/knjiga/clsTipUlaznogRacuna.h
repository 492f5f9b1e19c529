// clsTipUlaznogRacuna: the cost types of incoming invoices (Tipovi_Ulaznih_Racuna), as far as
// the goods invoices and the opening balances use them.
#pragma once
#include "data/DBAccess.h"

#include <QString>

namespace zorel {

class clsTipUlaznogRacuna {
  public:
    // The cost type for non-deductible VAT of the goods-type mark; below 1 when none (or on an
    // error).
    int NadjiNeodbitniTurIdPoOznaci(const QString& strOznaka);
    // The type with that mark on the main database (blnZaPrenos false) or the transfer
    // database; -1 when there is none, 0 on an error.
    int NadjiTurIdPoOznaci(const QString& strOznaka, bool blnZaPrenos);
    // A new type; its id, 0 on an error. The account and the purchase-book column are not
    // kept by this table.
    int Dodaj(int lngKonId, const QString& strNaziv, const QString& strOznaka, bool blnOdbijaPDV,
              int lngKolona);

  private:
    DBAccess dba_;
};

}  // namespace zorel
