// F_Interna_Otpremnica_Sel: the selection of the internal dispatch register ("Selekcija"): the
// sending location, its warehouse, the article type and the period (each end may stay empty).
// Every "..." is a switch: a set field is cleared, an empty one chosen. The caller sets the
// values, shows it modally and reads them back when blnSelektovati is true.
#pragma once
#include "stock/dokumenti/RegistarDokumenta.h"
#include "ui/forma/OkvirSelekcije.h"

namespace zorel {

class F_Interna_Otpremnica_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Interna_Otpremnica_Sel(QWidget* parent = nullptr);

    // The sending location and warehouse in zlgIdIzvor and magIdIzvor.
    RegistarDokumenta::Uslovi sel;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
