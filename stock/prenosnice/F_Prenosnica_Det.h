// F_Prenosnica_Det: the header dialog of a transfer (" Prenosnica"). The opener sets EditMod (0
// view, 1 change, 2 add) and Zpren_Id (0 for add), shows it modally and reads Zpren_Id back (the
// saved transfer; unchanged when the user gave up). The four locations and warehouses live in
// lblLagIzl, lblMagacinIzl, lblLagUl and lblMagacinUl (ids in "Tag"). A new transfer proposes the
// firm's next ordinal and number of today's year, given for good at save; a posted transfer keeps
// its locations.
#pragma once
#include "stock/prenosnice/Prenosnica.h"
#include "stock/prenosnice/clsPrenosnica.h"
#include "ui/forma/Detalj.h"

class QDateEdit;
class QLineEdit;
class QLabel;

namespace zorel {

class VezaPolje;

class F_Prenosnica_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zpren_Id MEMBER Zpren_Id)
  public:
    explicit F_Prenosnica_Det(QWidget* parent = nullptr);

    int Zpren_Id = 0;

    static int Prikazi(int editMod, int zprenId, QWidget* parent = nullptr);

    Q_INVOKABLE void cmdZlgIzl_Click();
    Q_INVOKABLE void cmdZlgUl_Click();
    Q_INVOKABLE void cmdMagacinIzl_Click();
    Q_INVOKABLE void cmdMagacinUl_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novo();

    clsPrenosnica cls_;
    Prenosnica nova_;  // the proposal of a new transfer
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    QDateEdit* dtpDatum;
    QLineEdit* txtNapomena;
    QLabel* lblVrednost;
    VezaPolje *lagerIzl_, *magacinIzl_, *lagerUl_, *magacinUl_;
};

}  // namespace zorel
