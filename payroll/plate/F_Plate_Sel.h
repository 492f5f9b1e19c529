// F_Plate_Sel "Selekcija": the salary register's selection: organisational unit, workplace,
// degree and bank (each "..." clearing a set value and choosing for an empty one; the bank from
// the banks only), the kind of workplace and the payment mode ("Sva" and "Svi" when the
// register's value is none of theirs). The caller sets `selekcija`, shows it modally and takes
// it back when blnSelektovati is true.
#pragma once
#include "payroll/plate/ListaPlata.h"
#include "ui/forma/OkvirSelekcije.h"

namespace zorel {

class F_Plate_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Plate_Sel(QWidget* parent = nullptr);

    SelekcijaPlata selekcija;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
