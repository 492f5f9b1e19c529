// F_Amortizacione_Grupe_List " Amortizacione grupe": the declared register of the accounting
// depreciation groups; its menu entry "Dodaj" first stores the codes of the rows from the
// current one to the last again without leading and trailing blanks, then adds (the key and
// the toolbar add at once).
#pragma once
#include "masterdata/sifarnici/F_Sifarnik_Lista.h"

namespace zorel {

class F_Amortizacione_Grupe_List : public F_Sifarnik_Lista {
    Q_OBJECT
  public:
    explicit F_Amortizacione_Grupe_List(QWidget* parent = nullptr);

  private:
    void ocistiSifre();
};

}  // namespace zorel
