// F_Kamatne_Stope_Det: the dialog of a general interest rate (calculation id 0): the declared
// code-list dialog with the date picker dtpDatum "Važi od:" between txtRbr and txtStopa. An add
// proposes the next ordinal over every row of Kamatne_Stope and today; "Snimi" refuses a rate
// of 0 or less ("Stopu niste dobro uneli !").
#pragma once
#include "masterdata/sifarnici/F_Sifarnik_Det.h"
#include "masterdata/valute/clsKamatneStope.h"

class QDateEdit;

namespace zorel {

class F_Kamatne_Stope_Det : public F_Sifarnik_Det {
    Q_OBJECT
  public:
    explicit F_Kamatne_Stope_Det(QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    clsKamatneStope ks_;
    QLineEdit* txtRbr_;
    QLineEdit* txtStopa_;
    QDateEdit* dtpDatum_;
};

}  // namespace zorel
