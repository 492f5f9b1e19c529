// F_Tmpl_Izbor: picks a Word template. The caller shows it modally and reads WT_Id (0 when
// nothing was chosen) and WT_NAZIV.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Tmpl_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int WT_Id MEMBER WT_Id)
    Q_PROPERTY(QString WT_NAZIV MEMBER WT_NAZIV)

  public:
    explicit F_Tmpl_Izbor(QWidget* parent = nullptr);

    int WT_Id = 0;
    QString WT_NAZIV;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
};

}  // namespace zorel
