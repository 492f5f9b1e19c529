// F_PL_Izbor_PodVrste: picks a subkind of the kind the caller sets in Vpl_Id. After closing,
// Vpr_Id > 0 names the chosen subkind.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

class F_PL_Izbor_PodVrste : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Vpl_Id MEMBER Vpl_Id)
    Q_PROPERTY(int Vpr_Id MEMBER Vpr_Id)
    Q_PROPERTY(QString Vpr_NAZIV MEMBER Vpr_NAZIV)
  public:
    explicit F_PL_Izbor_PodVrste(QWidget* parent = nullptr);
    int Vpl_Id = 0;  // in: the kind
    int Vpr_Id = 0;
    QString Vpr_NAZIV;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
};

}  // namespace zorel
