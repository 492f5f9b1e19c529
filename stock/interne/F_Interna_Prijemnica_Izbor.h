// F_Interna_Prijemnica_Izbor: the picker of an internal receipt (" Izbor internih prijemnica")
// among every receipt of the firm, searched by number (txtbr_dok) or location (txtNaziv).
// Afterwards the caller reads Zip_Id (0: cancelled or nothing chosen), Zip_Br_Dok (trimmed) and
// Zip_Datum; Zlg_Naziv stays empty.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Interna_Prijemnica_Izbor : public IzborOkvir {
    Q_OBJECT
  public:
    explicit F_Interna_Prijemnica_Izbor(QWidget* parent = nullptr);
    static Opis opis();
};

}  // namespace zorel
