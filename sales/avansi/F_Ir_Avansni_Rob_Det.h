// F_Ir_Avansni_Rob_Det: the header of a goods advance (" Avansni izlazni racun"), to add
// (EditMod 2), change (1) or view (0). The caller sets EditMod and Zia_Id, shows it modally and
// reads Zia_Id afterwards. The buyer's tag holds "PL" or "FL" and the id; the bank account is
// one of the firm's own. The checks of the dialog come first, then the class's own.
#pragma once
#include "sales/avansi/clsZirAvansniRob.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;

namespace zorel {

class DatumPolje;

class F_Ir_Avansni_Rob_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zia_Id MEMBER Zia_Id)
    Q_PROPERTY(bool blnInostrani MEMBER blnInostrani)

  public:
    explicit F_Ir_Avansni_Rob_Det(QWidget* parent = nullptr);
    ~F_Ir_Avansni_Rob_Det() override;

    int Zia_Id = 0;
    bool blnInostrani = false;

    // Shows the dialog modally; its Zia_Id afterwards.
    static int Prikazi(int editMod, int ziaId, QWidget* parent = nullptr);

    void cmdPL_Click();
    void cmdTR_Click();

    QLineEdit *txtRbr, *txtBrDok, *txtVrednost;
    DatumPolje* dtpDatum;
    QLabel *lblPL, *lblTR;
    QPushButton *cmdPL, *cmdTR;
    QCheckBox* chkImaPorez;
    QPlainTextEdit* txtNapomena;

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novi();

    clsZirAvansniRob cls_;
};

}  // namespace zorel
