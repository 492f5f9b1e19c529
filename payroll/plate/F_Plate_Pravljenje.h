// F_Plate_Pravljenje: "Unos bruto osnovica", the run's unposted salaries. The caller sets
// lngOpId and shows it modally. The gross bases are typed into "Bruto" or set alike for all;
// a click on a row switches its "Sa minulim radom ?"; "Napravi plate" saves each gross base
// and makes, starts and recalculates each salary's elements (see PravljenjePlata.h).
#pragma once
#include "ui/forma/Registar.h"

namespace zorel {

class F_Plate_Pravljenje : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngOpId MEMBER lngOpId)

  public:
    explicit F_Plate_Pravljenje(QWidget* parent = nullptr);

    int lngOpId = 0;

    void cmdIstaVrednost_Click();
    void cmdSnimi_Click();

  protected:
    RecordSet Lista() override;
};

}  // namespace zorel
