// F_Ir_Avansi_Sel1: the selection dialog of the advance book ("Selekcija"): period, buyer,
// area, VAT or not with an optional rate (kept only with "Sa PDV-om"), domestic or foreign
// buyers. The caller sets the values, shows it modally and, when blnSelektovati is true, reads
// them back; the dialog builds no condition.
#pragma once
#include "sales/avansi/KnjigaAvansa.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace zorel {

class DatumPolje;

class F_Ir_Avansi_Sel1 : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool blnSelektovati MEMBER blnSelektovati)

  public:
    explicit F_Ir_Avansi_Sel1(QWidget* parent = nullptr);

    SelekcijaAvansa sel;  // dtOd ... blnInostrani, dblStopa set only by the rate button
    bool blnSelektovati = false;

    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

    void cmdPL_Click();
    void cmdPodrucje_Click();
    void cmdPorez_Click();
    Q_INVOKABLE void cmdSelektuj_Click();

    DatumPolje *dtpOd, *dtpDo;
    QLabel *lblPL, *lblPodrucje, *lblPorez;
    QPushButton *cmdPL, *cmdPodrucje, *cmdPorez;
    QRadioButton *optPDVsa, *optPDVbez, *optPDVsvi, *optInostrani, *optDomaci;

  private:
    void pdvPromenjen();

    bool ucitan_ = false;
};

}  // namespace zorel
