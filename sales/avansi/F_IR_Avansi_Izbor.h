// F_IR_Avansi_Izbor: the chooser of an advance of one buyer (lngPlId, lngFlId; 0 lists without
// that filter), fully closed ones included, searched by number in txtbr_dok. Afterwards the
// caller reads Zia_Id (0 when none was chosen) and then Zia_Br_Dok, Zia_Vrednost and
// Zatvoreno (closed by regular invoices), the amounts as texts ("0" when none).
#pragma once
#include "sales/avansi/IzborAvansa.h"

namespace zorel {

class F_IR_Avansi_Izbor : public IzborAvansa {
    Q_OBJECT
  public:
    explicit F_IR_Avansi_Izbor(QWidget* parent = nullptr);
    static Opis opis();
};

}  // namespace zorel
