// Pre_Info: the information panel of the main window's toolbar: the database's firms and
// persons, and the active firm's invoices and bank statements, in all and this year.
#pragma once
#include "reports/pregledi/PanelPregleda.h"

namespace zorel {

class Pre_Info : public PanelPregleda {
    Q_OBJECT
  public:
    explicit Pre_Info(QWidget* parent = nullptr);

  protected:
    void PreLinija() override;
    void PopuniLinije() override;
};

}  // namespace zorel
