// F_ZPopis_Det: the header dialog of a stocktaking (" Popis"). The opener sets EditMod (0 view,
// 1 change, 2 add) and Zpop_Id (0 for add), shows it modally and reads Zpop_Id back (the saved
// header; unchanged when the user gave up). A new header proposes the year's next ordinal and
// 1 January with the firm's only location preset.
#pragma once
#include "stock/dokumenti/DetaljLagera.h"
#include "stock/popis/clsZPopis.h"

namespace zorel {

class F_ZPopis_Det : public DetaljLagera {
    Q_OBJECT
    Q_PROPERTY(int Zpop_Id MEMBER Zpop_Id)
  public:
    explicit F_ZPopis_Det(QWidget* parent = nullptr);

    int Zpop_Id = 0;

    static int Prikazi(int editMod, int zpopId, QWidget* parent = nullptr);

    // A shown location is cleared; otherwise its chooser.
    Q_INVOKABLE void cmdLager_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void PostaviNovi();
    void PrikaziPopis();

    clsZPopis cls_;
};

}  // namespace zorel
