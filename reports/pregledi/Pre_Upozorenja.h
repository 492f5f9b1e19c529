// Pre_Upozorenja: the warnings panel of the main window's toolbar: legal persons without a
// tax number and the active firm's invoices not yet posted to stock.
#pragma once
#include "reports/pregledi/PanelPregleda.h"

namespace zorel {

class Pre_Upozorenja : public PanelPregleda {
    Q_OBJECT
  public:
    explicit Pre_Upozorenja(QWidget* parent = nullptr);

  protected:
    void PopuniLinije() override;
};

}  // namespace zorel
