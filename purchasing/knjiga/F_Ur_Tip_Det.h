// F_Ur_Tip_Det: one cost type of incoming invoices, to add (EditMod 2), change (1) or view (0):
// the declared dialog, where the VAT flag of a type that invoices already use stays as it is and
// the PK column takes digits only.
#pragma once
#include "masterdata/sifarnici/F_Sifarnik_Det.h"

namespace zorel {

class F_Ur_Tip_Det : public F_Sifarnik_Det {
    Q_OBJECT
  public:
    explicit F_Ur_Tip_Det(QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
};

}  // namespace zorel
