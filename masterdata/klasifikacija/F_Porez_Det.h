// F_Porez_Det: the tax-rate dialog. The opener sets EditMod (0 view, 1 change, 2 add) and
// Por_Id, shows it modally and reads Por_Id back (after an add, the new rate's id).
#pragma once
#include "masterdata/klasifikacija/clsPorez.h"
#include "ui/forma/Detalj.h"

class QCheckBox;
class QLineEdit;

namespace zorel {

class F_Porez_Det : public Detalj {
    Q_OBJECT
    Q_PROPERTY(int Por_Id MEMBER Por_Id)
  public:
    explicit F_Porez_Det(QWidget* parent = nullptr);

    int Por_Id = 0;

    static int Prikazi(int editMod, int porId, QWidget* parent = nullptr);

    // Leaving the rate box: blank becomes "0"; a text that is not a number becomes "0" and the
    // caret stays in the box.
    void txtStopa_Validate();

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    clsPorez cls_;
    QLineEdit* txtSifra;
    QLineEdit* txtStopa;
    QLineEdit* txtOpis;
    QCheckBox* chkPDV;
    QLineEdit* txtPozicija;
    QLineEdit* txtFiskalnaOznaka;
};

}  // namespace zorel
