// F_Racunari_Lista: the register of the computers. It works on its own copy of the list in
// which every connection string has its password masked, so the grid, the filter, the print
// and the export never see a password.
#pragma once
#include "core/racunari/clsRacunari.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Racunari_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Racunari_Lista(QWidget* parent = nullptr);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;

  private:
    clsRacunari racunari_;
};

}  // namespace zorel
