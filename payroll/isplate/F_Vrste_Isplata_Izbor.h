// F_Vrste_Isplata_Izbor " Izbor vrste isplate": the chooser of a payment type (Vifl_Id,
// Vifl_NAZIV, Vifl_OPJ). It opens on every type; once the name box changes it shows only the
// types marked for display (Vifl_Za_Prikaz).
#pragma once
#include "masterdata/sifarnici/F_Sifarnik_Izbor.h"
#include "payroll/isplate/clsVrsteIsplataFizickimLicima.h"

namespace zorel {

class F_Vrste_Isplata_Izbor : public F_Sifarnik_Izbor {
    Q_OBJECT
  public:
    explicit F_Vrste_Isplata_Izbor(QWidget* parent = nullptr);

  protected:
    RecordSet Lista() override;
    QString Preset() const override;

  private:
    clsVrsteIsplataFizickimLicima vrste_;
    bool samoPrikazane_ = false;
};

}  // namespace zorel
