// F_Krediti_Radnika_Det: one employee loan " Kredit radnika", to add (EditMod 2), change (1) or
// view (0). The caller sets EditMod and Kr_Id, shows it modally and reads Kr_Id (the new id after
// an add). The creditor, the person, the loan type and the group loan clear a set value and
// choose for an empty one; a change of the creditor or of the person empties its account, which
// is chosen only among that owner's accounts; the payout mode is always chosen again.
#pragma once
#include "payroll/krediti/clsKreditiRadnika.h"
#include "ui/forma/Detalj.h"

namespace zorel {

class VezaPolje;

class F_Krediti_Radnika_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Kr_Id MEMBER Kr_Id)

  public:
    explicit F_Krediti_Radnika_Det(QWidget* parent = nullptr);

    int Kr_Id = 0;
    // Shown modally; its Kr_Id afterwards.
    static int Prikazi(int editMod, int krId, QWidget* parent = nullptr);

    void cmdBanka_Click();
    void cmdTR_Click();
    void cmdRadnik_Click();
    void cmdTRRadnika_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    QString proveri() const;

    clsKreditiRadnika krediti_;
    VezaPolje* banka_;
    VezaPolje* tr_;
    VezaPolje* radnik_;
    VezaPolje* trRadnika_;
    VezaPolje* nacin_;
};

}  // namespace zorel
