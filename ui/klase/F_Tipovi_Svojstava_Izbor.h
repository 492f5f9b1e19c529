// F_Tipovi_Svojstava_Izbor: picks a property type. The caller shows it modally and reads Ts_Id
// (0 when nothing was chosen) and Ts_Opis.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Tipovi_Svojstava_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Ts_Id MEMBER Ts_Id)
    Q_PROPERTY(QString Ts_Opis MEMBER Ts_Opis)

  public:
    explicit F_Tipovi_Svojstava_Izbor(QWidget* parent = nullptr);

    int Ts_Id = 0;
    QString Ts_Opis;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
};

}  // namespace zorel
