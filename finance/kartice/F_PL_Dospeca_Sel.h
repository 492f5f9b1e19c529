// F_PL_Dospeca_Sel: the due-dates screen's selection (" Dospeca na placanje - selekcija"). The
// screen presets `sel`, calls Ucitaj, shows it modally and reads it back; blnIzbor is true when
// the user confirmed ("Selektuj"); "Odustani" empties strTip.
#pragma once
#include "finance/kartice/ListaDospeca.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace zorel {

class DatumPolje;
class VezaPolje;

class F_PL_Dospeca_Sel : public QDialog {
    Q_OBJECT
  public:
    explicit F_PL_Dospeca_Sel(QWidget* parent = nullptr);

    ListaDospeca::Selekcija sel;
    bool blnIzbor = false;

    Q_INVOKABLE void Ucitaj();
    Q_INVOKABLE void cmdOdaberi_Click();
    Q_INVOKABLE void cmdOdustani_Click();

  private:
    QRadioButton *optKupci, *optDobavljaci, *optDinari, *optEvri, *optDomaci, *optInostrani,
        *optStatusIRDa, *optStatusIRNe;
    DatumPolje *dtpOd, *dtpDo, *dtpValutaOd, *dtpValutaDo;
    QLineEdit *txtRokOd, *txtRokDo;
    VezaPolje *akviziter_, *korisnik_, *status_;
    QCheckBox *chkUkljucitiPredracune, *chkUkljucitiOpise, *chkMinusi, *chkPrikazatiTelefone;
};

}  // namespace zorel
