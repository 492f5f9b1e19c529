// F_OS_Det: one fixed asset "  Osnovno sredstvo", to add (EditMod 2), change (1) or view (0).
// The caller sets EditMod, Os_Id (and blnDo5god for an added small-inventory asset), shows it
// modally and reads Os_Id (the new id after an add). An added asset proposes quantity 1, today,
// "Proporcionalni", "U funkciji", the unit "Kom" (added when missing) and the next ordinal; an
// asset with a history (two card rows or an activity) keeps its quantity, values and status.
#pragma once
#include "assets/os/clsOS_BUS.h"
#include "ui/forma/Detalj.h"

namespace zorel {

class VezaPolje;

class F_OS_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Os_Id MEMBER Os_Id)
    Q_PROPERTY(bool blnDo5god MEMBER blnDo5god)

  public:
    explicit F_OS_Det(QWidget* parent = nullptr);

    int Os_Id = 0;
    bool blnDo5god = false;

    void cmdAmortizacionaGrupa_Click();
    // Leaving the quantity box: false (the focus kept) unless a whole number of at least 1;
    // an accepted one empties the range end, shown only for a quantity other than 1.
    bool txtKolicina_Validate();

  protected:
    void Procitaj() override;
    void Snimi() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void done(int r) override;

  private:
    void postaviPocetneVrednosti();
    void podesiDozvoljenaPolja();
    void trenutnaVrednost();
    void prikaziOpseg(bool vidljiv);
    QString proveri() const;

    clsOS_BUS os_;
    VezaPolje* grupa_;
    VezaPolje* vrsta_;
    VezaPolje* status_;
    VezaPolje* jm_;
    VezaPolje* lokacija_;
};

}  // namespace zorel
