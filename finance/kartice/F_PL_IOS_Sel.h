// F_PL_IOS_Sel: the open-items statement's selection (" IOS - selekcija"): the side, the due-by
// date ("Valuta:"), the statement date ("Na dan:"), pre-invoices and the partner. The screen
// presets the variables, calls Ucitaj, shows it modally and reads them back; blnIzbor is true
// when the user confirmed. Opened without a partner the label's tag reads "0", and "Selektuj"
// takes partner 0; once the chooser was opened and closed without a choice it waits for one.
#pragma once
#include <QDateTime>
#include <QDialog>

class QCheckBox;
class QRadioButton;

namespace zorel {

class DatumPolje;
class VezaPolje;

class F_PL_IOS_Sel : public QDialog {
    Q_OBJECT
  public:
    explicit F_PL_IOS_Sel(QWidget* parent = nullptr);

    QString strTip;
    QDateTime dtValuta, dtDo;
    int lngPlId = 0;
    QString strPlNaziv;
    bool blnPredracuni = false;
    bool blnIzbor = false;

    Q_INVOKABLE void Ucitaj();
    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdOdaberi_Click();
    Q_INVOKABLE void cmdOdustani_Click();

  private:
    VezaPolje* pl_;
    QRadioButton *optKupci, *optDobavljaci;
    QCheckBox* chkPredracuni;
    DatumPolje *dtpValuta, *dtpDo;
};

}  // namespace zorel
