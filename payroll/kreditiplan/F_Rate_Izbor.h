// F_Rate_Izbor " Izbor neplacenih rata": the firm's unpaid loan instalments due up to today,
// searched by loan account number (txtPartija) or creditor (txtDobavljac). The caller sets
// dtDatumObracuna; afterwards it reads Rata_Id (0: nothing chosen), Kre_Partija, Kre_Datum and
// Rata_Datum (texts), the loan's user as Pl_Id and Pl_Naziv or Fl_Id and Fl_Naziv, and Rata_Iznos
// and Rata_Placeno: the instalment's total and paid part in dinars at that day's rate of the
// loan's currency. A currency other than "RSD" without a rate above 1 on that day is refused
// ("Nemate kurs na dan: ") and the chooser stays open; "Odaberi" on an empty list closes it with
// nothing chosen.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Rate_Izbor : public IzborOkvir {
    Q_OBJECT
  public:
    explicit F_Rate_Izbor(QWidget* parent = nullptr);
    static Opis opis();

  protected:
    void Pritisnuto() override;
};

}  // namespace zorel
