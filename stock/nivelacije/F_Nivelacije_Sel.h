// F_Nivelacije_Sel: the selection of the price-levelling register ("Selekcija"): the lager (its
// "..." clears a set one, chooses an empty one) and the period, each end of which may stay
// empty. The caller sets sel, shows it modally and reads it back when blnSelektovati is true.
#pragma once
#include "stock/dokumenti/RegistarDokumenta.h"
#include "ui/forma/OkvirSelekcije.h"

namespace zorel {

class F_Nivelacije_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Nivelacije_Sel(QWidget* parent = nullptr);

    RegistarDokumenta::Uslovi sel;  // the lager in zlgIdIzvor

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
