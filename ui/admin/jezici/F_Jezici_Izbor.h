// F_Jezici_Izbor: picks a language. The caller shows it modally and reads Jz_Id (0 when nothing
// was chosen), Jz_Naziv and Jz_Oznaka.
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Jezici_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Jz_Id MEMBER Jz_Id)
    Q_PROPERTY(QString Jz_Naziv MEMBER Jz_Naziv)
    Q_PROPERTY(QString Jz_Oznaka MEMBER Jz_Oznaka)

  public:
    explicit F_Jezici_Izbor(QWidget* parent = nullptr);

    int Jz_Id = 0;
    QString Jz_Naziv;
    QString Jz_Oznaka;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
};

}  // namespace zorel
