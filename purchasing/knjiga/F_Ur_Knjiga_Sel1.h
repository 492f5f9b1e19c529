// F_Ur_Knjiga_Sel1: the selection of the book of incoming invoices ("Selekcija"), of its register
// and of the incoming advances' register: series, the three date ranges (empty: open), supplier,
// organisational unit, work order, contract, payment method, area, responsible user and tax
// rate (each "..." clears a choice or opens its chooser), the VAT choices, paid, re-export and
// kind. The rate's button shows only with "Da" of the supplier-in-VAT group; "Svi" and "Ne"
// clear the rate. The caller sets `sel`, shows it modally and, when blnSelektovati is true,
// reads `sel` back (dates as bare days); "Izađi" leaves it as it was.
#pragma once
#include "purchasing/knjiga/KnjigaUlaznih.h"
#include "ui/forma/OkvirSelekcije.h"

class QPushButton;

namespace zorel {

class F_Ur_Knjiga_Sel1 : public OkvirSelekcije {
    Q_OBJECT
  public:
    explicit F_Ur_Knjiga_Sel1(QWidget* parent = nullptr);

    SelekcijaKnjigeUR sel;

    void cmdPorez_Click();
    QPushButton* cmdPorez = nullptr;

  protected:
    void uKontrole() override;
    void izKontrola(const RezultatSelekcije& r) override;

  private:
    void pdvPromenjen();
};

}  // namespace zorel
