// F_Zatvaranja_Det: one special closing (" Posebna zatvaranja dugovanja i potrazivanja poslovnih
// partnera"). The caller sets EditMod and Zatv_Id, shows it modally and reads Zatv_Id back. The
// closing names a partner, at most one of its invoices (choosing one clears the other; a second
// click clears the choice; none without a partner) and an amount on one side at most.
#pragma once
#include "finance/kompenzacije/clsZatvaranje.h"
#include "ui/forma/Detalj.h"

class QLineEdit;
class QRadioButton;

namespace zorel {

class DatumPolje;
class VezaPolje;

class F_Zatvaranja_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zatv_Id MEMBER Zatv_Id)
  public:
    explicit F_Zatvaranja_Det(QWidget* parent = nullptr);

    int Zatv_Id = 0;

    // The first failing check's message, in the dialog's order; empty when all pass.
    static QString Provera(const QString& rbr, const QString& brDok, const QString& partner,
                           const QString& duguje, const QString& potrazuje);

    Q_INVOKABLE void cmdSnimi_Click() { Snimi(); }
    Q_INVOKABLE void cmdPL_Click();
    Q_INVOKABLE void cmdUR_Click();
    Q_INVOKABLE void cmdIR_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    // The invoice chooser of that name for the partner; the chosen id and its number.
    void racun(VezaPolje* polje, VezaPolje* drugi, const char* forma, const char* id,
               const char* brDok);

    clsZatvaranje cls_;
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    VezaPolje* pl_;
    VezaPolje* ur_;
    VezaPolje* ir_;
    DatumPolje* dtpDatum;
    DatumPolje* dtpValuta;
    QLineEdit* txtDuguje;
    QLineEdit* txtPotrazuje;
    QRadioButton* optKupac;
    QRadioButton* optDobavljac;
    QLineEdit* txtNapomena;
};

}  // namespace zorel
