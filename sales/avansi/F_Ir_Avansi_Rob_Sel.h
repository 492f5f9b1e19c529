// F_Ir_Avansi_Rob_Sel: the selection dialog of the goods-advance register ("Selekcija"):
// buyer, period, area, VAT, domestic or foreign buyers, article and whether to show addresses.
// The caller sets the values, shows it modally and reads them back; "Selektuj" takes the
// controls' values, "Iza|i" leaves them as the caller set them.
#pragma once
#include "sales/avansi/RobniAvansi.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zorel {

class DatumPolje;

class F_Ir_Avansi_Rob_Sel : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool blnSelektovati MEMBER blnSelektovati)

  public:
    explicit F_Ir_Avansi_Rob_Sel(QWidget* parent = nullptr);

    robniAvansi::Selekcija sel;
    int lngPodId = 0;
    QString strPodrucje;
    QString strPDV;  // empty all, "sa" with VAT, "bez" without
    bool blnSelektovati = false;

    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

    void cmdPL_Click();
    void cmdPodrucje_Click();
    void cmdRoba_Click();
    Q_INVOKABLE void cmdSelektuj_Click();

    DatumPolje *dtpOd, *dtpDo;
    QLabel *lblPL, *lblPodrucje, *lblRoba;
    QPushButton *cmdPL, *cmdPodrucje, *cmdRoba;
    QRadioButton *optPDVsa, *optPDVbez, *optPDVsvi, *optInostrani, *optDomaci;
    QCheckBox* chkPrikazatiAdrese;

  private:
    bool ucitan_ = false;
};

}  // namespace zorel
