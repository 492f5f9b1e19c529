// F_Klase_Izbor: picks a registered class. The caller shows it modally and reads Kls_Id (0 when
// nothing was chosen) and Kls_NAZIV.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Klase_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Kls_Id MEMBER Kls_Id)
    Q_PROPERTY(QString Kls_NAZIV MEMBER Kls_NAZIV)

  public:
    explicit F_Klase_Izbor(QWidget* parent = nullptr);

    int Kls_Id = 0;
    QString Kls_NAZIV;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
};

}  // namespace zorel
