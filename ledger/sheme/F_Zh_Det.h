// F_Zh_Det: the header of a posting scheme (" Shema knjizenja"): its document type, chosen with
// "..." (which empties a chosen type). The caller sets EditMod and Zh_Id, shows it modally and
// reads Zh_Id back (the new header's id after an add). A second scheme for a type the firm
// already has is refused by the class, whose message is the report; the dialog stays open.
#pragma once
#include "ledger/sheme/clsShemeKnjizenja.h"
#include "ui/forma/Detalj.h"

class QLineEdit;
class QPushButton;

namespace zorel {

class F_Zh_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zh_Id MEMBER Zh_Id)
  public:
    explicit F_Zh_Det(QWidget* parent = nullptr);

    int Zh_Id = 0;
    int Dok_Id = 0;  // the chosen type, 0 when none

    Q_INVOKABLE void cmdDok_Click();
    Q_INVOKABLE void cmdSnimi_Click() { Snimi(); }
    QString nazivDokumenta() const;

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    clsShemeKnjizenja cls_;
    QLineEdit* txtDokument;
    QPushButton* cmdDok;
};

}  // namespace zorel
