// F_Kassas_Konto ("Kassas konto"): the firm's own cash-discount rules, the rules of no buyer and
// no invoice, in the shared rule grid Z_Grid: "Za valutu", "Od (dana)", "Do (dana)",
// "Procenat". cmdDodajKassu (F5) adds a rule for the due date, 0 to 0 days, 0 %; cmdBrisiKassu
// (Delete, F7) asks and deletes the current rule; a changed cell is saved and the cell button
// flips "Za valutu"; the grid is read again after every action. Esc closes it.
#pragma once
#include <QDialog>

namespace zorel {

class KassaSkontoOkvir;

class F_Kassas_Konto : public QDialog {
    Q_OBJECT
  public:
    explicit F_Kassas_Konto(QWidget* parent = nullptr);

    // Once, on the first show at the latest: the standard look, the rules, the set-up.
    Q_INVOKABLE void Ucitaj();
    void setVisible(bool visible) override;

    KassaSkontoOkvir* okvir() const { return okvir_; }

  private:
    bool ucitan_ = false;
    KassaSkontoOkvir* okvir_;
};

}  // namespace zorel
