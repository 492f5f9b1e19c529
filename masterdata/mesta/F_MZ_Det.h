// F_MZ_Det: the detail dialog of a local community: the declared dialog that proposes the next
// code for a new community ("0001" for the first) and shows a missing surtax as "0".
#pragma once
#include "masterdata/sifarnici/F_Sifarnik_Det.h"

namespace zorel {

class F_MZ_Det : public F_Sifarnik_Det {
    Q_OBJECT
  public:
    explicit F_MZ_Det(QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
};

}  // namespace zorel
