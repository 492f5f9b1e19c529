// F_UR_Avansi_Izbor: the chooser of an incoming advance of the active firm, of one supplier
// (lngPlId; 0 lists all), closed and posted ones included, searched by number in txtbr_dok
// (the text taken literally). Afterwards the caller reads Zua_Id (0 when none was chosen),
// Zua_Br_Dok and Zua_Vrednost (the value as a text, "0" when none).
#pragma once
#include "sales/avansi/IzborAvansa.h"

namespace zorel {

class F_UR_Avansi_Izbor : public IzborAvansa {
    Q_OBJECT
  public:
    explicit F_UR_Avansi_Izbor(QWidget* parent = nullptr);
    static Opis opis();
};

}  // namespace zorel
