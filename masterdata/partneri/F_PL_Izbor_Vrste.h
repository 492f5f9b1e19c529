// F_PL_Izbor_Vrste: picks a partner kind. After closing, Vpl_Id > 0 names the chosen kind.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

class F_PL_Izbor_Vrste : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Vpl_Id MEMBER Vpl_Id)
    Q_PROPERTY(QString Vpl_NAZIV MEMBER Vpl_NAZIV)
  public:
    explicit F_PL_Izbor_Vrste(QWidget* parent = nullptr);
    int Vpl_Id = 0;
    QString Vpl_NAZIV;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
};

}  // namespace zorel
