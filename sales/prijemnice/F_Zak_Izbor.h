// F_Zak_Izbor: the goods receipt chooser (" Izbor prijemnice") of the active firm, narrowed by
// the presets Zlg_Id, Pl_Id and Fl_Id (0: none), searched by the natural-person supplier's name
// (txtNaziv) or the document number (txtBrDok); an emptied box shows every row. Afterwards the
// caller reads Zup_Id (0: cancelled), Br_Dok, Fl_Naziv (the supplier) and Vrednost; the presets
// return to 0 when it closes.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Zak_Izbor : public IzborOkvir {
    Q_OBJECT
  public:
    explicit F_Zak_Izbor(QWidget* parent = nullptr);
    static Opis opis();
};

}  // namespace zorel
