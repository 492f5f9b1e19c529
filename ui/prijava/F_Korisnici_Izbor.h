// F_Korisnici_Izbor: the user chooser of the sign-in. The caller shows it modally and reads
// Kor_Id, Kor_Korisnicko_Ime and blnImaLozinku (the chosen user has a password).
#pragma once
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Korisnici_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Kor_Id MEMBER Kor_Id)
    Q_PROPERTY(QString Kor_Korisnicko_Ime MEMBER Kor_Korisnicko_Ime)
    Q_PROPERTY(bool blnImaLozinku MEMBER blnImaLozinku)

  public:
    explicit F_Korisnici_Izbor(QWidget* parent = nullptr);

    int Kor_Id = 0;
    QString Kor_Korisnicko_Ime;
    bool blnImaLozinku = false;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
};

}  // namespace zorel
