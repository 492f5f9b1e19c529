// F_Ispravka_Det: the header dialog of a stock value correction (" Ispravka"). The opener sets
// EditMod (0 view, 1 change, 2 add) and Zispr_Id (0 for add), shows it modally and reads
// Zispr_Id back (the saved correction; unchanged when the user gave up). The chosen location and
// warehouse live in lblLag and lblMagacin: their ids in the property "Tag" (empty or "0": none).
// A posted correction shows no choosers, so its location and warehouse stay.
#pragma once
#include "stock/ispravke/clsIspravka.h"
#include "ui/forma/Detalj.h"

class QDateEdit;
class QLineEdit;

namespace zorel {

class VezaPolje;

class F_Ispravka_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zispr_Id MEMBER Zispr_Id)
  public:
    explicit F_Ispravka_Det(QWidget* parent = nullptr);

    int Zispr_Id = 0;

    static int Prikazi(int editMod, int zisprId, QWidget* parent = nullptr);

    Q_INVOKABLE void cmdZlg_Click();
    Q_INVOKABLE void cmdMagacin_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novo();

    clsIspravka cls_;
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    QDateEdit* dtpDatum;
    QLineEdit* txtNapomena;
    VezaPolje* lager_;
    VezaPolje* magacin_;
};

}  // namespace zorel
