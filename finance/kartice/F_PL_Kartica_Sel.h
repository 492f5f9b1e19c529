// F_PL_Kartica_Sel: the partner card's selection (" Kartica poslovnih partnera - selekcija"):
// one partner (legal or natural), the side, pre-invoices, the period, the currency to convert
// into (which empties the period start and allows only the standard card), the status of
// outgoing invoices with its sense, and the standard or extended card. The card copies its
// variables in, shows it modally and reads them back; "Odustani" leaves both ids 0.
#pragma once
#include <QDateTime>
#include <QDialog>
#include "finance/kartice/SelekcijaKartice.h"

class QCheckBox;
class QRadioButton;

namespace zorel {

class DatumPolje;
class VezaPolje;

class F_PL_Kartica_Sel : public QDialog, public SelekcijaKartice {
    Q_OBJECT
  public:
    explicit F_PL_Kartica_Sel(QWidget* parent = nullptr);

    // Shows the variables in the controls.
    Q_INVOKABLE void Ucitaj();
    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdFL_Click();
    Q_INVOKABLE void cmdStatusIR_Click();
    Q_INVOKABLE void cmdValuta_Click();
    Q_INVOKABLE void cmdOdaberi_Click();
    Q_INVOKABLE void cmdOdustani_Click();

  private:
    void bezValute(bool bez);

    VezaPolje *pl_, *fl_, *valuta_, *status_;
    QRadioButton *optKupci, *optDobavljaci, *optZbirno, *optStatusIRDa, *optStatusIRNe,
        *optStandardna, *optProsirena;
    QCheckBox* chkPredracuni;
    DatumPolje *dtpOd, *dtpDo;
};

}  // namespace zorel
