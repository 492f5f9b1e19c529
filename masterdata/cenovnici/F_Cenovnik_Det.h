// F_Cenovnik_Det: the header of one price list (" Cenovnik"), to add (EditMod 2), change (1)
// or view (0). The caller sets EditMod and Zc_Id (0 for an add), shows it modally and reads
// Zc_Id afterwards (the saved list's id).
#pragma once
#include "masterdata/cenovnici/clsCenovnik.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLineEdit;

namespace zorel {

class DatumPolje;
class VezaPolje;

class F_Cenovnik_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Zc_Id MEMBER Zc_Id)

  public:
    explicit F_Cenovnik_Det(QWidget* parent = nullptr);

    int Zc_Id = 0;

    static int Prikazi(int editMod, int zcId, QWidget* parent = nullptr);

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    clsCenovnik c_;
    QLineEdit* txtRbr;
    QLineEdit* txtNaziv;
    DatumPolje* dtpDatum;
    VezaPolje* lag_;
    VezaPolje* pl_;
    QCheckBox* chkAktivan;
};

}  // namespace zorel
