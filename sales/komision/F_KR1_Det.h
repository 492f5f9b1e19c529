// F_KR1_Det: the header dialog of a KR1 document (" KR1"). The opener sets EditMod (0 view,
// 1 change, 2 add) and Zkr_Id, shows it modally and reads Zkr_Id back (the saved document).
// The consignor is the "Tag" of lblDobavljac as "PL" or "FL" followed by the id; the location
// and the goods receipt are fields with their ids ("0" or empty: none).
#pragma once
#include "sales/komision/clsKomision.h"
#include "ui/forma/Detalj.h"

class QLabel;
class QLineEdit;

namespace zorel {

class DatumPolje;
class VezaPolje;

class F_KR1_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zkr_Id MEMBER Zkr_Id)
  public:
    explicit F_KR1_Det(QWidget* parent = nullptr);

    int Zkr_Id = 0;

    static int Prikazi(int editMod, int zkrId, QWidget* parent = nullptr);

    // "..." of the consignor (a new one clears the receipt), of the location (clears a set
    // one, else chooses) and of the receipt (needs both; clears a set one, else chooses).
    Q_INVOKABLE void cmdDobavljac_Click();
    Q_INVOKABLE void cmdZlg_Click();
    Q_INVOKABLE void cmdPrijemnica_Click();
    // The next ordinal of the location's KEPU book in the document's year.
    Q_INVOKABLE void cmdRedniBroj_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void novo();
    int plId() const;
    int flId() const;

    clsKomision cls_;
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    DatumPolje* dtpDatum;
    QLabel* lblDobavljac;
    VezaPolje* lblLag;
    VezaPolje* lblPrijemnica;
    QLineEdit* txtKepoRedBr;
    QLineEdit* txtNapomena;
};

}  // namespace zorel
