// F_PL_Stanje_Sel: the partner balances' selection (" Stanje poslovnih partnera - selekcija").
// The screen copies its selection in, shows it modally and, when blnOsveziti is set and a kind
// is chosen, copies it back.
#pragma once
#include "finance/kartice/clsPLStanje.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace zorel {

class DatumPolje;
class VezaPolje;

// The screen's selection: the list's arguments and what the screen itself applies.
struct SelekcijaStanja : ArgumentiStanja {
    QString strStatus, strStatusIR, strTir, strOdgovorniKorisnik;
    bool blnPrikazatiTelefone = false;
    int bytZatvoreno = 2;
};

class F_PL_Stanje_Sel : public QDialog, public SelekcijaStanja {
    Q_OBJECT
  public:
    explicit F_PL_Stanje_Sel(QWidget* parent = nullptr);

    bool blnOsveziti = false;

    Q_INVOKABLE void Ucitaj();
    Q_INVOKABLE void cmdOdaberi_Click();
    Q_INVOKABLE void cmdOdustani_Click();

  private:
    VezaPolje *status_, *statusIR_, *tir_, *korisnik_;
    QRadioButton *optDobavljaci, *optKupci, *optZbirno, *optDomaciDa, *optDomaciNe, *optPL, *optFL,
        *optPLFL, *optPartnerDa, *optPartnerNe, *optPartnerSvi, *optZatvorenoDa, *optZatvorenoNe,
        *optZatvorenoSve, *optPovezanoDa, *optPovezanoNe, *optPovezanoSve, *optPoDatumuDokumenta,
        *optPoDatumuKnjizenja, *optStatusIRDa, *optStatusIRNe;
    QCheckBox *chkPredracuni, *chkPrikazatiTelefone, *chkPrikazatiDinare;
    DatumPolje *dtpOd, *dtpDo;
    QComboBox* cmbGodina;
    QLineEdit* txtKasnjenje;
};

}  // namespace zorel
