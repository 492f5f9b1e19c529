// F_OS_Kartica: the card " Kartica osnovnog sredstva" of one fixed asset in one org unit (0:
// all): its movements in date order with the running quantity and present value. The caller
// may set lngOsId and lngOjId; with no asset the chooser comes first (cancelled: the card
// closes unseen), then the unit chooser when the firm has moved assets between units. F10 and
// "Selekcija" choose another asset; "Stampa" prints rptOSKartica. Both ids are 0 again once
// it closes.
#pragma once
#include "assets/os/rptOSKartica.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_OS_Kartica : public Registar {
    Q_OBJECT
    Q_PROPERTY(int lngOsId MEMBER lngOsId)
    Q_PROPERTY(int lngOjId MEMBER lngOjId)
  public:
    explicit F_OS_Kartica(QWidget* parent = nullptr);

    int lngOsId = 0;
    int lngOjId = 0;

    Q_INVOKABLE void Show();
    // The asset (and unit) chosen; false when cancelled.
    bool Izaberi();
    // The print's texts and firm for the card as it stands.
    rptOSKartica::Postavke PostavkeStampe();

  protected:
    RecordSet Lista() override;
    void Stampaj() override;
    void UExcel() override {}
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    bool izabrano_ = false;
};

}  // namespace zorel
