// F_Blagajna_Det: the header of a cash-desk document (" Blagajna"). The caller sets EditMod,
// Zblg_Id and, when adding, blnBlagajnaBonova, shows it modally and reads Zblg_Id back (the
// new document's id after an add; otherwise as set). A new document proposes the next ordinal
// of its cash desk in today's year, today's date and the time now; the save takes the ordinal
// under the numbering lock, and says so when a taken one gave way to the next free one. A header
// holds a legal or a natural person, never both: choosing one clears the other, a second click
// clears the choice.
#pragma once
#include "finance/blagajna/clsBlagajna.h"
#include "ui/forma/Detalj.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimeEdit;

namespace zorel {

class DatumPolje;
class VezaPolje;

class F_Blagajna_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zblg_Id MEMBER Zblg_Id)
    Q_PROPERTY(bool blnBlagajnaBonova MEMBER blnBlagajnaBonova)
  public:
    explicit F_Blagajna_Det(QWidget* parent = nullptr);

    int Zblg_Id = 0;
    bool blnBlagajnaBonova = false;

    Q_INVOKABLE void cmdSnimi_Click() { Snimi(); }
    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdFL_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    clsBlagajna cls_;
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    DatumPolje* dtpDatum;
    QTimeEdit* dtpVreme;
    VezaPolje* pl_;
    VezaPolje* fl_;
    QLabel* lblUplata;
    QLabel* lblIsplata;
    QPlainTextEdit* txtNapomena;
};

}  // namespace zorel
