// F_Virmani_Lista: the register "Virmani" of the payment-order templates, on the shared
// register frame: add, change and view through F_Virmani_Det, delete (never a system
// template), print and export under the title "Virmani".
#pragma once
#include "finance/virmani/clsVirman.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Virmani_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Virmani_Lista(QWidget* parent = nullptr);

    Q_INVOKABLE void Show();
    int tekuciVId() const;

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;

  private:
    clsVirman c_;
};

}  // namespace zorel
