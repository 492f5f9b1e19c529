// F_Kompenzacija_Det: the header of a set-off (" Kompenzacija"). The caller sets EditMod and
// Zkp_Id, shows it modally and reads Zkp_Id back (the new set-off after an add, unchanged when
// cancelled). A new set-off proposes this year's next ordinal and number of the firm and today;
// choosing the supplier while no buyer is chosen makes the buyer the same partner.
#pragma once
#include "finance/kompenzacije/clsKompenzacija.h"
#include "ui/forma/Detalj.h"

class QLineEdit;

namespace zorel {

class DatumPolje;
class VezaPolje;

class F_Kompenzacija_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zkp_Id MEMBER Zkp_Id)
  public:
    explicit F_Kompenzacija_Det(QWidget* parent = nullptr);

    int Zkp_Id = 0;

    // The first failing check's message, in the dialog's order; empty when all pass.
    static QString Provera(const QString& rbr, const QString& brDok, int dobavljac, int kupac);

    Q_INVOKABLE void cmdSnimi_Click() { Snimi(); }
    Q_INVOKABLE void cmdDobavljac_Click();
    Q_INVOKABLE void cmdKupac_Click();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    clsKompenzacija cls_;
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    DatumPolje* dtpDatum;
    VezaPolje* dob_;
    VezaPolje* kup_;
    QLineEdit* txtNapomena;
};

}  // namespace zorel
