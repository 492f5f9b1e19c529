// Pre_PK ("PK knjiga"): the PK book of the active firm for a period on the shared register
// frame: the rows numbered by position with their carried sums, zeros blank; add, change, view
// and delete through Pre_PK_Det; the filter on the description; "Sum" of 4a and 4b; the print
// rptPK. A deletion removes the row without rebuilding, so the later ordinals and carried sums
// stay until the next load.
#pragma once
#include "ledger/knjige/RegistarKnjige.h"
#include "ledger/nalozi/clsFin.h"

namespace zorel {

class Pre_PK : public RegistarKnjige {
    Q_OBJECT
  public:
    explicit Pre_PK(QWidget* parent = nullptr);

    // The period chooser; true when the user confirmed (the list is then loaded again).
    Q_INVOKABLE bool Selekcija() override;

  protected:
    RecordSet Lista() override;
    void Stampaj() override;
    int tekuciRucniId() const override;
    int dijalogReda(int editMod, int pkId) override;
    bool brisiRed(int pkId) override;
    void posleBrisanja() override { UkloniRed(); }

  private:
    clsFin cls_;
};

}  // namespace zorel
