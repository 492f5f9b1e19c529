// F_Zuk_Odjava_Det: the header dialog of a consignment sign-off (" Odjava"). The opener sets
// EditMod (0 view, 1 change, 2 add) and Zuo_Id, shows it modally and reads Zuo_Id back (the
// saved sign-off). The stock location's id is the "Tag" of lblLag; the consignor's is the
// "Tag" of lblPL as "PL" or "FL" followed by the id (empty: none).
#pragma once
#include "purchasing/odjave/clsZukOdjava.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace zorel {

class DatumPolje;
class VezaPolje;

class F_Zuk_Odjava_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zuo_Id MEMBER Zuo_Id)
  public:
    explicit F_Zuk_Odjava_Det(QWidget* parent = nullptr);

    int Zuo_Id = 0;

    static int Prikazi(int editMod, int zuoId, QWidget* parent = nullptr);

    // The "..." of the consignor: F_PLFL_Izbor over all partners.
    Q_INVOKABLE void cmdPL_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novo();

    clsZukOdjava cls_;
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    VezaPolje* lblLag;
    QLabel* lblPL;
    DatumPolje* dtpDatum;
    QLineEdit* txtVrednost;
    QPlainTextEdit* txtNapomena;
    QCheckBox* chkRate;
};

}  // namespace zorel
