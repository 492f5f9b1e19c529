// Pre_Fx_Virmani: the batch of payment orders for the FX e-banking client ("FX virmani"), one
// row per order in the column order of its import sheet, shown, printed and exported as the
// caller built it (NaloziZaPlacanje). The one filter box narrows the list by the debtor's
// name; a click on a heading does not sort. Closing the screen closes the caller's recordset.
#pragma once
#include "ui/forma/Registar.h"

namespace zorel {

class Pre_Fx_Virmani : public Registar {
    Q_OBJECT
  public:
    explicit Pre_Fx_Virmani(QWidget* parent = nullptr);
    ~Pre_Fx_Virmani() override;

    RecordSet rs;  // set by the caller before the screen is shown

    // Shows the batch modally; `rs` is closed afterwards.
    static void Prikazi(RecordSet& rs);
    // The modal showing: until the screen closes.
    Q_INVOKABLE int exec();

  protected:
    RecordSet Lista() override;
    void Stampaj() override;
    void closeEvent(QCloseEvent* e) override;

  private:
    std::function<void()> zatvoren_;
};

}  // namespace zorel
