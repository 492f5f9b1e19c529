// F_Isplate_Fizickim_Licima_Det " Isplata": the header of a payment batch. The caller sets
// EditMod (0 view, 1 change, 2 add) and Zifl_Id, shows it modally and reads Zifl_Id back (the
// saved batch's). An add proposes the next ordinal of the firm's batches of the current year and
// today for both dates; the payout date may be left empty. Enter saves, except in the note.
#pragma once
#include "payroll/isplate/clsIsplateFizickimLicima.h"
#include "ui/forma/Detalj.h"

class QLineEdit;

namespace zorel {

class DatumPolje;
class VezaPolje;

class F_Isplate_Fizickim_Licima_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zifl_Id MEMBER Zifl_Id)
  public:
    explicit F_Isplate_Fizickim_Licima_Det(QWidget* parent = nullptr);

    int Zifl_Id = 0;

    Q_INVOKABLE void cmdSnimi_Click() { Snimi(); }

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    clsIsplateFizickimLicima isplate_;
    VezaPolje* vrsta_;
    VezaPolje* nacin_;
    QLineEdit* txtRbr;
    DatumPolje* dtpDatum;
    DatumPolje* dtpDatumIsplate;
    QLineEdit* txtNapomena;
};

}  // namespace zorel
