// F_OS_Sel: the selection "Selekcija" of the asset register and the state lists: accounting and
// tax group, category, status, location and organisational unit (each "..." clearing a set
// value or choosing for an empty one), the purchase dates and small inventory or fixed assets.
// The caller sets the public values, shows it modally and takes them back when blnSelektovati
// is true; "Poni{ti uslov" empties the six and the dates, the kind stays.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

namespace zorel {

class F_OS_Sel : public OkvirSelekcije {
    Q_OBJECT
    Q_PROPERTY(int lngAmgrId MEMBER lngAmgrId)
    Q_PROPERTY(int lngAmpgrId MEMBER lngAmpgrId)
    Q_PROPERTY(int lngKaosId MEMBER lngKaosId)
    Q_PROPERTY(int lngStosId MEMBER lngStosId)
    Q_PROPERTY(int lngLosId MEMBER lngLosId)
    Q_PROPERTY(int lngOjId MEMBER lngOjId)
    Q_PROPERTY(QDateTime dtOd MEMBER dtOd)
    Q_PROPERTY(QDateTime dtDo MEMBER dtDo)
    Q_PROPERTY(bool blnDo5god MEMBER blnDo5god)

  public:
    explicit F_OS_Sel(QWidget* parent = nullptr);

    int lngAmgrId = 0, lngAmpgrId = 0, lngKaosId = 0, lngStosId = 0, lngLosId = 0, lngOjId = 0;
    QDateTime dtOd, dtDo;  // invalid: no bound
    bool blnDo5god = false;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
