// F_Povratnica_Kupcu_Det: the customer return's header dialog (" Povratnica kupca"). The caller
// sets EditMod (0 view, 1 change, 2 add) and Zip_Id, shows it modally and reads Zip_Id back: the
// saved return, 0 when none was added. A posted return keeps its stock location and warehouse.
#pragma once
#include "sales/povratnice/clsPovratnicaKupca.h"
#include "ui/forma/Detalj.h"

class QDateEdit;
class QLabel;
class QLineEdit;

namespace zorel {

class VezaPolje;

class F_Povratnica_Kupcu_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zip_Id MEMBER Zip_Id)
  public:
    explicit F_Povratnica_Kupcu_Det(QWidget* parent = nullptr);

    int Zip_Id = 0;

    // Shown modally; the saved return's id afterwards (0: none was added).
    static int Prikazi(int editMod, int zipId, QWidget* parent = nullptr);

    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdFL_Click();
    Q_INVOKABLE void cmdPJKupca_Click();
    Q_INVOKABLE void cmdZlg_Click();
    Q_INVOKABLE void cmdIR_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novo();
    void ucitaj();

    QLineEdit *txtRbr, *txtBrDok, *txtNapomena;
    QDateEdit* dtpDatum;
    QLabel* lblVrednost;
    VezaPolje *pl_, *fl_, *pjKupca_, *prodavac_, *lager_, *magacin_, *ir_;
    // The number proposed at opening: the add takes it again under the lock.
    PovratnicaKupca predlog_;
};

}  // namespace zorel
