// F_Amortizacione_Grupe_Det: the dialog of an accounting or a tax depreciation group, the
// declared one with two differences: the rate shows as "##,##0.00", and an account button
// (cmdKonto, cmdIspravka) clears a set account or takes one through F_Konta_Izbor, shown as
// its number, ":" and its name (a loaded one as number, a blank and name).
#pragma once
#include "masterdata/sifarnici/F_Sifarnik_Det.h"

namespace zorel {

class F_Amortizacione_Grupe_Det : public F_Sifarnik_Det {
    Q_OBJECT
  public:
    explicit F_Amortizacione_Grupe_Det(const sifarnici::Sifarnik& s, QWidget* parent = nullptr);

  protected:
    void Procitaj() override;

  private:
    void konto(QLabel* lbl);
};

}  // namespace zorel
