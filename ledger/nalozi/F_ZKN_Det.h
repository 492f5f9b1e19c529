// F_ZKN_Det: the voucher header dialog (" Knjizni nalog"). The caller sets EditMod and Zkn_Id,
// shows it modally and reads Zkn_Id back (the new voucher's id after an add). An add proposes
// the next ordinal of the current calendar year and today's dates. "Snimi" checks the ordinal,
// the number and the document type in that order and stays open after a failure.
#pragma once
#include "ledger/nalozi/clsZKN_BUS.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace zorel {

class DatumPolje;

class F_ZKN_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zkn_Id MEMBER Zkn_Id)
  public:
    explicit F_ZKN_Det(QWidget* parent = nullptr);

    int Zkn_Id = 0;
    int Dok_Id = 0;  // the chosen document type, 0 none
    int Tkn_Id = 0;  // the chosen voucher type, 0 none

    Q_INVOKABLE void cmdDok_Click();
    Q_INVOKABLE void cmdTkn_Click();
    Q_INVOKABLE void cmdSnimi_Click() { Snimi(); }

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void postaviDokument(int dokId, const QString& naziv);

    clsZKN_BUS cls_;
    QLineEdit *txtRbr, *txtBrDok, *lblDok, *lblTkn;
    DatumPolje *dtpDatum, *dtpDatumKnjizenja;
    QPlainTextEdit* txtNapomena;
    QCheckBox* chkProknjizeno;
    QLabel *lblDuguje, *lblPotrazuje;
};

}  // namespace zorel
