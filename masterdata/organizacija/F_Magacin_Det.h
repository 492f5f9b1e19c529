// F_Magacin_Det: one warehouse of the active firm, to add (EditMod 2), change (1) or view (0):
// the declared dialog of the warehouses. An add proposes the firm's highest sequence number plus
// one; a number that another warehouse of the firm has is refused ("Redni broj ve} postoji").
#pragma once
#include "masterdata/sifarnici/F_Sifarnik_Det.h"

namespace zorel {

class clsMagacin;

class F_Magacin_Det : public F_Sifarnik_Det {
    Q_OBJECT
  public:
    explicit F_Magacin_Det(QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    bool Dozvoljeno() override;

  private:
    QLineEdit* txtRedniBroj_;
};

}  // namespace zorel
