// Pre_Najbolji_Partneri: the active firm's biggest buyers or suppliers of a period by their
// card's turnover (debit sum for buyers, claim sum for suppliers): the first N by name, the
// others summed into "Ostali" (always there), each with its share, as a chart and a printout.
#pragma once
#include "reports/pregledi/ProzorUdela.h"

class QComboBox;
class QLineEdit;

namespace zorel {

class Pre_Najbolji_Partneri : public ProzorUdela {
    Q_OBJECT
  public:
    explicit Pre_Najbolji_Partneri(QWidget* parent = nullptr);

    void Osvezi() override;
    // txtPrvih's check: a whole number or blank becomes its value ("0" for blank); false for
    // anything else, the focus staying in the box.
    Q_INVOKABLE bool ProveriPrvih();

  protected:
    rptNajboljiPartneri::Podaci Stampa() const override;

  private:
    bool kupci() const;

    QLineEdit* txtPrvih;
    QComboBox* cmbTip;
    bool prikazaniKupci_ = true;
};

}  // namespace zorel
