// F_Radni_Nalog_Det: the header of a classic work order " Radni nalog", to add (EditMod 2),
// change (1) or view (0). The caller sets EditMod and Znl_Id, shows it modally and reads
// Znl_Id afterwards (the new order's id after an add). A failed save keeps it open.
#pragma once
#include "production/nalozi/clsRadniNalog.h"
#include "ui/forma/Detalj.h"

namespace zorel {

class DatumPolje;

class F_Radni_Nalog_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Znl_Id MEMBER Znl_Id)

  public:
    explicit F_Radni_Nalog_Det(QWidget* parent = nullptr);

    int Znl_Id = 0;

    static int Prikazi(int editMod, int znlId, QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    void predlozi();

    clsRadniNalog rn_;
    QLineEdit* txtRbr;
    QLineEdit* txtBrDok;
    DatumPolje* dtDatum;
    QLineEdit* txtNapomena;
};

}  // namespace zorel
