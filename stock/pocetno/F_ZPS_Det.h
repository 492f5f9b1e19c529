// F_ZPS_Det: the header dialog of an opening stock (" Pocetno stanje"). The opener sets EditMod
// (0 view, 1 change, 2 add) and Zps_Id (0 for add), shows it modally and reads Zps_Id back (the
// saved header; unchanged when the user gave up). A new header proposes the firm's next ordinal
// and 1 January with the firm's only lager preset; a posted header keeps its lager.
#pragma once
#include "stock/dokumenti/DetaljLagera.h"
#include "stock/pocetno/clsZPS.h"

namespace zorel {

class F_ZPS_Det : public DetaljLagera {
    Q_OBJECT
    Q_PROPERTY(int Zps_Id MEMBER Zps_Id)
  public:
    explicit F_ZPS_Det(QWidget* parent = nullptr);

    int Zps_Id = 0;

    static int Prikazi(int editMod, int zpsId, QWidget* parent = nullptr);

    Q_INVOKABLE void cmdLager_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novo();

    clsZPS cls_;
};

}  // namespace zorel
