// F_Dokument_Izbor: the document-type chooser ("  Izbor dokumenata"). Shown modally; the caller
// reads Dok_Id (0: none chosen), Dok_Oznaka and Dok_Naziv.
#pragma once
#include "stock/dokumenti/clsDokument.h"
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Dokument_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Dok_Id MEMBER Dok_Id)
    Q_PROPERTY(QString Dok_Oznaka MEMBER Dok_Oznaka)
    Q_PROPERTY(QString Dok_Naziv MEMBER Dok_Naziv)
  public:
    explicit F_Dokument_Izbor(QWidget* parent = nullptr);

    int Dok_Id = 0;
    QString Dok_Oznaka;
    QString Dok_Naziv;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;

  private:
    clsDokument cls_;
};

}  // namespace zorel
