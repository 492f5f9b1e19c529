// The tab of an article's extra barcodes (grdBK with "Dodaj bar-kod" and "Bri{i bar-kod"),
// written at once through clsRoba: a code is added through the number dialog, deleted
// without a question, and saved trimmed when its cell is edited.
#pragma once
#include "data/RecordSet.h"

#include <QWidget>

class QTableView;

namespace zorel {

class RecordSetModel;
class clsRoba;

class BarKodoviRobe : public QWidget {
    Q_OBJECT
  public:
    BarKodoviRobe(clsRoba& roba, const int& robId, QWidget* parent = nullptr);

    // The article's codes, sorted, on bkId when it is one of them.
    void napuni(int bkId = 0);
    void dodaj();
    void brisi();

  private:
    void izmenjen(int red);

    clsRoba& roba_;
    const int& robId_;
    QTableView* grdBK;
    RecordSetModel* model_;
    RecordSet rs_;
    bool punjenje_ = false;
};

}  // namespace zorel
