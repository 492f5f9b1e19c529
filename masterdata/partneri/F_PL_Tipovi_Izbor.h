// F_PL_Tipovi_Izbor: picks a partner type. After closing, Tpl_Id > 0 names the chosen type,
// with its name and mark.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

class F_PL_Tipovi_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Tpl_Id MEMBER Tpl_Id)
    Q_PROPERTY(QString Tpl_NAZIV MEMBER Tpl_NAZIV)
    Q_PROPERTY(QString Tpl_Oznaka MEMBER Tpl_Oznaka)
  public:
    explicit F_PL_Tipovi_Izbor(QWidget* parent = nullptr);
    int Tpl_Id = 0;
    QString Tpl_NAZIV;
    QString Tpl_Oznaka;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
};

}  // namespace zorel
