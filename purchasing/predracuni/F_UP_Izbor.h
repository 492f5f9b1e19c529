// F_UP_Izbor: the chooser of a supplier's pre-invoices (lngPlId), domestic and foreign, active
// and cancelled, searched by number in txtbr_dok. Afterwards the caller reads Zupr_Id (0 when
// none was chosen, also on "Odaberi" with an empty list) and Zupr_Br_Dok.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

class F_UP_Izbor : public IzborOkvir {
    Q_OBJECT
  public:
    explicit F_UP_Izbor(QWidget* parent = nullptr);
    static Opis opis();

  protected:
    void Pritisnuto() override;
};

}  // namespace zorel
