// F_Porez_Izbor: the tax-rate chooser. Shown modally; the caller reads Por_Id (0: none
// chosen), Por_Opis and Por_Stopa. "Unos novog poreza" adds a rate and reads the list again.
#pragma once
#include "masterdata/klasifikacija/clsPorez.h"
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Porez_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Por_Id MEMBER Por_Id)
    Q_PROPERTY(QString Por_Opis MEMBER Por_Opis)
    Q_PROPERTY(double Por_Stopa MEMBER Por_Stopa)
  public:
    explicit F_Porez_Izbor(QWidget* parent = nullptr);

    int Por_Id = 0;
    QString Por_Opis;
    double Por_Stopa = 0;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;

  private:
    void Command1_Click();

    clsPorez cls_;
};

}  // namespace zorel
