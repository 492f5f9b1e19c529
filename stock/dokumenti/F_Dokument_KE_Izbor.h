// F_Dokument_KE_Izbor: the booking-element chooser ("  Izbor knjiznih elemenata"). The caller
// sets Dok_Id and shows it modally; it reads Ke_Id (0: none chosen), Ke_Naziv and Ke_Opis.
#pragma once
#include "stock/dokumenti/clsDokument.h"
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Dokument_KE_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Dok_Id MEMBER Dok_Id)
    Q_PROPERTY(int Ke_Id MEMBER Ke_Id)
    Q_PROPERTY(QString Ke_Naziv MEMBER Ke_Naziv)
    Q_PROPERTY(QString Ke_Opis MEMBER Ke_Opis)
  public:
    explicit F_Dokument_KE_Izbor(QWidget* parent = nullptr);

    int Dok_Id = 0;
    int Ke_Id = 0;
    QString Ke_Naziv;
    QString Ke_Opis;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;

  private:
    clsDokument cls_;
};

}  // namespace zorel
