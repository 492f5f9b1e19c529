// F_Opstine_Det: the detail dialog of a municipality: the declared dialog, except that the
// first municipality, having no other to choose as its branch, is saved as its own branch.
#pragma once
#include "masterdata/sifarnici/F_Sifarnik_Det.h"

namespace zorel {

class F_Opstine_Det : public F_Sifarnik_Det {
    Q_OBJECT
  public:
    explicit F_Opstine_Det(QWidget* parent = nullptr);

  protected:
    void Snimi() override;
};

}  // namespace zorel
