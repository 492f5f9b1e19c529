// F_UP_Sel: the selection of the pre-invoice book: the series, the cancelled filter, the
// period and the supplier. The caller sets `sel`, shows it modally and, when blnSelektovati is
// true, reads `sel` back; "Izlaz" leaves it as it was.
#pragma once
#include "purchasing/predracuni/KnjigaPredracuna.h"
#include "ui/forma/OkvirSelekcije.h"

namespace zorel {

class F_UP_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_UP_Sel(QWidget* parent = nullptr);

    SelekcijaPredracuna sel;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

}  // namespace zorel
