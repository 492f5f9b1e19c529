// F_Isplate_FL_Vrste_Det " Vrsta isplate": one payment type, the code list's dialog with the date
// picker dtpVaziOd "Važi od:". The caller sets EditMod and Vifl_Id, shows it modally and reads
// Vifl_Id back. An add starts with every box empty, "Aktivna" ticked and today. "Snimi" (and
// Enter anywhere) checks the boxes in order, a blank number counting as 0; the OPJ form and its
// group are whole numbers from 0 to 255.
#pragma once
#include "masterdata/sifarnici/F_Sifarnik_Det.h"
#include "payroll/isplate/clsVrsteIsplataFizickimLicima.h"

class QCheckBox;
class QDateEdit;

namespace zorel {

class F_Isplate_FL_Vrste_Det : public F_Sifarnik_Det {
    Q_OBJECT
  public:
    explicit F_Isplate_FL_Vrste_Det(QWidget* parent = nullptr);

    // The values of the boxes as the class takes them, or the message of the first check that
    // fails (its title in naslovGreske).
    QString proveri(VrstaIsplateFL& v, QString& naslovGreske) const;

  protected:
    void Procitaj() override;
    void Snimi() override;

  private:
    QString tekst(const char* kontrola) const;

    clsVrsteIsplataFizickimLicima vrste_;
    QCheckBox* chkAktivna_;
    QDateEdit* dtpVaziOd_;
};

}  // namespace zorel
