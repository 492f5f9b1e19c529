// F_Zak_Sel: the goods receipt register's selection ("Selekcija"): supplier, stock location,
// warehouse, goods type, procurement kind, sales representative, period, ordinal range, the
// supplier kind (Svi / PL / FL) and the series (domestic / foreign). The caller sets `sel`,
// shows it modally and reads `sel` back when blnSelektovati says "Selektuj" was pressed.
#pragma once
#include "sales/prijemnice/SelekcijaPrijemnica.h"
#include "ui/forma/OkvirSelekcije.h"

namespace zorel {

class F_Zak_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Zak_Sel(QWidget* parent = nullptr);

    sales::prijemnice::SelekcijaPrijemnica sel;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
