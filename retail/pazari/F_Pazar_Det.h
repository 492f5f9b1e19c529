// F_Pazar_Det: one takings row (" Dnevni pazar") shown (EditMod 0), changed (1) or added (2),
// bound through the row's declaration (Pazari::kRedPazara). Each reference stands in a label
// whose "Tag" holds the id (a stored row's missing one as "0"); its "..." button chooses or
// clears it. "Snimi" checks the fields in order and saves through clsPazar, the note included;
// after a save Paz_Id is the saved row's id.
#pragma once
#include "retail/pazari/clsPazar.h"
#include "ui/forma/Detalj.h"

class QLabel;
class QLineEdit;

namespace zorel {

class DatumPolje;
class VezaPolje;

class F_Pazar_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Paz_Id MEMBER Paz_Id)
    Q_PROPERTY(int Zlg_Id MEMBER Zlg_Id)
  public:
    explicit F_Pazar_Det(QWidget* parent = nullptr);
    ~F_Pazar_Det() override;

    int Paz_Id = 0;
    int Zlg_Id = 0;  // handed to the numbering of a new row

    // Shown modally; the saved row's id (the one given when nothing was saved).
    static int Prikazi(int editMod, int pazId, int zlgId, QWidget* parent = nullptr);

    Q_INVOKABLE void cmdZlg_Click();
    Q_INVOKABLE void cmdPJ_Click();
    Q_INVOKABLE void cmdTipRobe_Click();
    Q_INVOKABLE void cmdPorez_Click();
    Q_INVOKABLE void cmdNacinPlacanja_Click();
    Q_INVOKABLE void cmdVpk_Click();
    Q_INVOKABLE void cmdStatus_Click();

    DatumPolje* dtpDatum;
    QLineEdit *txtRbr, *txtVrednost, *txtNabavnaVrednost, *txtKontrolniBroj, *txtNapomena;
    VezaPolje *lblLag, *lblPJ, *lblTipRobe, *lblPorez, *lblNacinPlacanja, *lblVpk, *lblStatus;

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void podrazumevane();
    clsPazar paz_;
};

}  // namespace zorel
