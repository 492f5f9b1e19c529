// F_PL_Stanje: the partner balances ("Pravna lica - finansijsko stanje") on the shared register
// frame, chosen through F_PL_Stanje_Sel, which opens first; from a row the dinar or foreign
// card, the statement of open items, the reminder before a lawsuit and the partner's record.
#pragma once
#include "finance/kartice/F_PL_Stanje_Sel.h"
#include "finance/kartice/clsPLStanje.h"
#include "ui/forma/Registar.h"

class QLabel;

namespace zorel {

class F_PL_Stanje : public Registar, public SelekcijaStanja {
    Q_OBJECT
  public:
    explicit F_PL_Stanje(QWidget* parent = nullptr);

    Q_INVOKABLE void Show();
    Q_INVOKABLE void Selekcija();
    Q_INVOKABLE void Kartica();
    Q_INVOKABLE void FinansijskaKartica();
    Q_INVOKABLE void IOS();
    Q_INVOKABLE void Opomena();

  protected:
    RecordSet Lista() override;
    void Dodaj() override;
    void Izmeni() override;
    void Vidi() override;
    void Stampaj() override;
    void UExcel() override;

  private:
    clsPLStanje cls_;
    QLabel* panel2_ = nullptr;
    QLabel* panel3_ = nullptr;
    bool otvoren_ = false;
};

}  // namespace zorel
