// F_Tip_Uplate_Det " Tip uplate": the declared dialog of the payment types with the two check
// boxes chkBlagajna "Blagajna:" and chkIskljucitiIzKartice, saved through clsTipUplate.
#pragma once
#include "masterdata/sifarnici/F_Sifarnik_Det.h"

class QCheckBox;

namespace zorel {

class F_Tip_Uplate_Det : public F_Sifarnik_Det {
    Q_OBJECT
  public:
    explicit F_Tip_Uplate_Det(QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    QCheckBox* chkBlagajna;
    QCheckBox* chkIskljucitiIzKartice;
};

}  // namespace zorel
