// F_Komitenti_Izbor: the firm chooser. The caller shows it modally (it sets nothing before) and
// reads Kom_Id (0 when nothing was chosen), Kom_NAZIV and blnIzbor ("Odaberi" was pressed).
// "Unos novog komitenta" (Command1) adds a firm through the detail form and lists the firms again.
#pragma once
#include "core/firme/clsKomitent.h"
#include "ui/IzborOkvir.h"

namespace zorel {

class F_Komitenti_Izbor : public IzborOkvir {
    Q_OBJECT
    Q_PROPERTY(int Kom_Id MEMBER Kom_Id)
    Q_PROPERTY(QString Kom_NAZIV MEMBER Kom_NAZIV)
    Q_PROPERTY(bool blnIzbor MEMBER blnIzbor)

  public:
    explicit F_Komitenti_Izbor(QWidget* parent = nullptr);

    int Kom_Id = 0;
    QString Kom_NAZIV;
    bool blnIzbor = false;

  protected:
    RecordSet Lista() override;
    void Uzmi(RecordSet& red) override;
    void Ponisti() override;
    void Pritisnuto() override { blnIzbor = true; }

  private:
    clsKomitent komitent_;
};

}  // namespace zorel
