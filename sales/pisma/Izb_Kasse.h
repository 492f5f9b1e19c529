// Izb_Kasse (" Izbor kasse"): one cash-discount period of an outgoing invoice for one tax rate.
// The caller sets lngZirId and lngPorId, shows it modally and reads Izbor, then dblKassa (the
// period's amount) and lngDo (its last day) when Izbor is true. "Odaberi" on an empty list
// ends without a period, as "Odustani" does.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

class Izb_Kasse : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int lngZirId MEMBER lngZirId)
    Q_PROPERTY(int lngPorId MEMBER lngPorId)
    Q_PROPERTY(double dblKassa MEMBER dblKassa)
    Q_PROPERTY(int lngDo MEMBER lngDo)
    Q_PROPERTY(bool Izbor MEMBER Izbor)
  public:
    explicit Izb_Kasse(QWidget* parent = nullptr);

    int lngZirId = 0;
    int lngPorId = 0;
    double dblKassa = 0;
    int lngDo = 0;
    bool Izbor = false;

  protected:
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
    void Pritisnuto() override;
};

}  // namespace zorel
