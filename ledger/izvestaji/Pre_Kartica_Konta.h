// Pre_Kartica_Konta (" Kartica konta"): the card of one account of the active firm in a period,
// by the document or the posting date, optionally of one organisational unit, with the amount
// brought forward and a running balance. One shared instance: the chart of accounts and the
// other screens set lblKonto (tag Kon_Id, caption "konto:naziv") and call Osvezi.
#pragma once
#include "ledger/izvestaji/EkranIzvestaja.h"

class QRadioButton;

namespace zorel {

class Pre_Kartica_Konta : public EkranIzvestaja {
    Q_OBJECT
  public:
    explicit Pre_Kartica_Konta(QWidget* parent = nullptr);

    // Rebuilds the card (nothing without an account); blnPitatiZaDonos asks before it shows an
    // amount brought forward.
    Q_INVOKABLE void Osvezi(bool blnPitatiZaDonos);

    void cmdKonto_Click();
    void cmdOj_Click();
    void Command1_Click();  // "[tampa"
    void cmdExcel_Click();

    QDateEdit* dtpOd;
    QDateEdit* dtpDo;
    QRadioButton* optDatumDokumenta;
    QRadioButton* optDatumKnjizenja;
    QLabel* lblKonto;
    QLabel* lblOj;

  private:
    int konId() const;
    int ojId() const;
    void postaviOj(int ojId, const QString& natpis);
    void stampaj(bool direktno);
};

}  // namespace zorel
