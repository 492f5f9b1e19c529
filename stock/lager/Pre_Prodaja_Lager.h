// Pre_Prodaja_Lager ("Prodaja/Lager"): for a period, one row per article with its stock brought
// forward, receipts, production, stocktaking, transfers, issues, balance and selling price
// (clsSLG::IzlistajProdajuLager, s_Prodaja_Lager), on the shared register frame.
#pragma once
#include "stock/pozicije/clsSLG.h"
#include "ui/forma/Registar.h"

#include <QDateTime>

class QLabel;

namespace zorel {

class Pre_Prodaja_Lager : public Registar {
    Q_OBJECT
  public:
    explicit Pre_Prodaja_Lager(QWidget* parent = nullptr);
    ~Pre_Prodaja_Lager() override;

    QDateTime dtOd, dtDo;

    Q_INVOKABLE void Show();
    // Asks the period; true when one was chosen (and the list read with it).
    Q_INVOKABLE bool Selekcija();
    Q_INVOKABLE void Lager();
    void UcitajListu();

    // The description lines of print and export.
    RecordSet Labele() override;

  protected:
    RecordSet Lista() override;
    void Stampaj() override;
    void UExcel() override;
    void Sume() override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void napraviMenije();

    clsSLG slg_;
    RecordSet lista_;
    QLabel* panel2_ = nullptr;
    bool ucitan_ = false;
};

}  // namespace zorel
