// VremenskeOdredniceOkvir: the frame "Vremenske odrednice placanja" of an invoice's or a
// pre-invoice's payment schedule: grid grdVOPs (description and percent, edited in place),
// cmdDodajVOP "Dodaj" and cmdBrisiVOP "Briši". Every change is written at once; the grid is then
// read again.
#pragma once
#include "data/RecordSet.h"

#include <QGroupBox>

class QTableView;

namespace zorel {

class RecordSetModel;

class VremenskeOdredniceOkvir : public QGroupBox {
    Q_OBJECT
  public:
    explicit VremenskeOdredniceOkvir(QWidget* parent = nullptr);

    // The invoice, or the pre-invoice, whose schedule is shown; the list is read.
    void postaviZirId(int zirId);
    void postaviZiprId(int ziprId);
    void Napuni();
    RecordSet& rsVOPs() { return rs_; }
    QTableView* grid() const { return grdVOPs; }

    void cmdDodajVOP_Click();
    void cmdBrisiVOP_Click();

  private:
    int tekuciVopId() const;

    int zirId_ = 0, ziprId_ = 0;
    RecordSet rs_;
    RecordSetModel* model_;
    QTableView* grdVOPs;
};

}  // namespace zorel
