// F_Prenosnica_Sel: the selection of the transfer register ("Selekcija"): the period (each end
// may stay empty), the source and destination location and warehouse, and the article type.
// Every "..." is a switch: a set field is cleared, an empty one chosen. The caller sets the
// values, shows it modally and reads them back when blnSelektovati is true.
#pragma once
#include "stock/dokumenti/RegistarDokumenta.h"
#include "ui/forma/OkvirSelekcije.h"

namespace zorel {

class F_Prenosnica_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Prenosnica_Sel(QWidget* parent = nullptr);

    RegistarDokumenta::Uslovi sel;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
