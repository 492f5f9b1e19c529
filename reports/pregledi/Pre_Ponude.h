// Pre_Ponude: how the active firm's offers of a period ended, for one buyer or all: the groups
// by the answer flags ("Samo une{ene", "Odobrene", "Neprihva}ene", both flags a group of its
// own) with their number and value, each group's share of the measure chosen ("Broj ponuda" or
// "Vrednost"), as a chart and a printout. One instance, not modal.
#pragma once
#include "reports/pregledi/ProzorUdela.h"

class QRadioButton;

namespace zorel {

class VezaPolje;

class Pre_Ponude : public ProzorUdela {
    Q_OBJECT
  public:
    explicit Pre_Ponude(QWidget* parent = nullptr);

    void Osvezi() override;

  protected:
    rptNajboljiPartneri::Podaci Stampa() const override;

  private:
    QRadioButton* optKolicina;
    QRadioButton* optVrednost;
    VezaPolje* pl_;
};

}  // namespace zorel
