// F_Virmani_Det: one payment-order template (" Virman"), to add (EditMod 2), change (1) or view
// (0). The caller sets EditMod and V_Id (0 for an add), shows it modally and reads V_Id
// afterwards (the saved template's id). A system template's municipality cannot be changed.
#pragma once
#include "finance/virmani/clsVirman.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLineEdit;

namespace zorel {

class VezaPolje;

class F_Virmani_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int V_Id MEMBER V_Id)

  public:
    explicit F_Virmani_Det(QWidget* parent = nullptr);

    int V_Id = 0;

    // `sistemski`: the municipality button is hidden.
    static int Prikazi(int editMod, int vId, bool sistemski, QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void cmdTr_Click();

    clsVirman c_;
    VezaPolje* vrsta_;
    VezaPolje* pl_;
    VezaPolje* tr_;
    VezaPolje* opstina_;
    VezaPolje* grupni_;
    VezaPolje* vifl_;
    QLineEdit* txtSifraPlacanja;
    QLineEdit* txtBrojModela;
    QLineEdit* txtPozivNaBroj;
    QCheckBox* chkPoGrupama;
};

}  // namespace zorel
