// Pre_Dnevni_Promet_Maloprodaje ("Periodicni izvestaj maloprodaje"): the retail turnover of a
// selection (Pre_Dnevni_Promet_Maloprodaje_Sel) by article on the shared register frame: the
// rows of s_MLP_Promet as they come, filtered by group and article name, totals of the quantity
// and the value sold, the print (rptPrometMaloprodaje with the payment block) and the export.
// A selection left without "Selektuj" at opening closes the screen. On a register with a
// retail location of its own (lngZlgRedBr) the selection keeps that location.
#pragma once
#include "retail/promet/Pre_Dnevni_Promet_Maloprodaje_Sel.h"
#include "retail/promet/rptPrometMaloprodaje.h"
#include "ui/forma/Registar.h"

namespace zorel {

class Pre_Dnevni_Promet_Maloprodaje : public Registar {
    Q_OBJECT
  public:
    explicit Pre_Dnevni_Promet_Maloprodaje(QWidget* parent = nullptr);

    SelekcijaPrometaMlp sel;

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();

    // The payment block of the selection: the three modes' amounts by method (0 for none).
    rptPrometMaloprodaje::Placanja Placanja() const;
    rptPrometMaloprodaje::Zaglavlje ZaglavljeStampe() const;

  protected:
    RecordSet Lista() override;
    void Stampaj() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void osveziPanele();
    bool izabrano_ = false;
};

}  // namespace zorel
