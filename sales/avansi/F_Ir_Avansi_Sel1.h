// F_Ir_Avansi_Sel1: the selection dialog of the advance book ("Selekcija"): period, buyer,
// area, VAT or not with an optional rate (kept only with "Sa PDV-om"), domestic or foreign
// buyers. The caller sets the values, shows it modally and, when blnSelektovati is true, reads
// them back; the dialog builds no condition.
#pragma once
#include "sales/avansi/Izbor.h"
#include "sales/avansi/KnjigaAvansa.h"
#include "ui/forma/OkvirSelekcije.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace zorel {

class DatumPolje;

class F_Ir_Avansi_Sel1 : public OkvirSelekcije, public avansi::KontroleSelekcije {
    Q_OBJECT

  public:
    explicit F_Ir_Avansi_Sel1(QWidget* parent = nullptr);

    SelekcijaAvansa sel;  // dtOd ... blnInostrani, dblStopa set only by the rate button

    void cmdPL_Click();
    void cmdPodrucje_Click();
    void cmdPorez_Click();

    QLabel* lblPorez = nullptr;
    QPushButton* cmdPorez = nullptr;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;

  private:
    void pdvPromenjen();
};

}  // namespace zorel
