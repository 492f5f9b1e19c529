// F_Ugovori_Lista: the register of the active firm's contracts with their invoiced and paid
// amounts. Add, change and view open the contract dialog; the reports open the books of
// incoming and outgoing invoices of the current contract through the dispatcher.
#pragma once
#include "sales/ugovori/clsUgovori.h"
#include "ui/forma/Registar.h"

namespace zorel {

class F_Ugovori_Lista : public Registar {
    Q_OBJECT
  public:
    explicit F_Ugovori_Lista(QWidget* parent = nullptr);

    // The book of that name limited to the current contract, shown non-modally.
    void OtvoriKnjigu(const QString& forma);

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Brisi() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;

  private:
    clsUgovori cls_;
};

}  // namespace zorel
