// Izb_Godine: one of the seven years up to izbori::Godine::lngGodina.
#pragma once
#include "data/RecordSet.h"
#include "ui/dijalozi/IzbDijalog.h"
#include "ui/dijalozi/Izbori.h"

class QTableView;

namespace zorel {

class RecordSetModel;

class Izb_Godine : public IzbDijalog {
    Q_OBJECT
  public:
    explicit Izb_Godine(izbori::Godine& stanje = izbori::godine(), QWidget* parent = nullptr);

  protected:
    void pripremi() override;

  private:
    void odaberi();
    void odustani();

    izbori::Godine& s_;
    RecordSet rsGodine_;
    RecordSetModel* model_;
    QTableView* grdZ_;
};

}  // namespace zorel
