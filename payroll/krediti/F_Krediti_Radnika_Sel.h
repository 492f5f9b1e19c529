// F_Krediti_Radnika_Sel: the selection "Selekcija" of the loan register: creditor, loan type,
// group loan and person (each "..." clearing a set value and choosing for an empty one), and the
// loans' dates from and to. "Poništi uslov" empties every field and leaves the dialog open. The
// caller sets `selekcija`, shows it modally and takes it back when blnSelektovati is true.
#pragma once
#include "ui/forma/OkvirSelekcije.h"

namespace zorel {

// The register's selection; an id of 0 (with its name "") or an invalid date is no condition.
struct SelekcijaKredita {
    int lngPlId = 0, lngVkrId = 0, lngGkrId = 0, lngFlId = 0;
    QString strPL, strVkr, strGkr, strFl;
    QDateTime dtOd, dtDo;
};

class F_Krediti_Radnika_Sel : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Krediti_Radnika_Sel(QWidget* parent = nullptr);

    SelekcijaKredita selekcija;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;
};

// The person through the employee chooser, shown as surname, a space and first name; a set
// field is cleared first.
void izaberiRadnikaKredita(VezaPolje* v);

}  // namespace zorel
