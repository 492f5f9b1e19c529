// F_Racunari_Izbor: the chooser of a computer. The caller may set the caption, shows it modally
// and reads Rac_Id (0 when nothing was chosen), Rac_NAZIV, Rac_ConnectionString (the stored
// string, password included, for opening the site; never shown) and Pj_Id (0 for none).
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Racunari_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Rac_Id MEMBER Rac_Id)
    Q_PROPERTY(QString Rac_NAZIV MEMBER Rac_NAZIV)
    Q_PROPERTY(QString Rac_ConnectionString MEMBER Rac_ConnectionString)
    Q_PROPERTY(int Pj_Id MEMBER Pj_Id)

  public:
    explicit F_Racunari_Izbor(QWidget* parent = nullptr);

    int Rac_Id = 0;
    QString Rac_NAZIV;
    QString Rac_ConnectionString;
    int Pj_Id = 0;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
};

}  // namespace zorel
