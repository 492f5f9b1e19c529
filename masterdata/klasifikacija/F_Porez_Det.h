// F_Porez_Det: the tax-rate dialog, the declared dialog of the rates. The opener sets EditMod
// (0 view, 1 change, 2 add) and Por_Id, shows it modally and reads Por_Id back (after an add, the
// new rate's id). An add proposes the next free code, a rate of 0 and VAT; a negative rate is
// refused as the rates' class refuses it.
#pragma once
#include "masterdata/sifarnici/F_Sifarnik_Det.h"

namespace zorel {

class F_Porez_Det : public F_Sifarnik_Det {
    Q_OBJECT
  public:
    explicit F_Porez_Det(QWidget* parent = nullptr);

    // Leaving the rate box: blank becomes "0"; a text that is not a number becomes "0" and the
    // caret stays in the box.
    void txtStopa_Validate();

  protected:
    bool Dozvoljeno() override;

  private:
    QLineEdit* txtStopa_;
};

}  // namespace zorel
